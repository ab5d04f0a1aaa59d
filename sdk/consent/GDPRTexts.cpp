/*
 * Reads the stored consent texts, puts them into text widgets and opens pages of the privacy site.
 * A screen calls Load once in its Start and hands single fields to Apply, which picks the field or
 * the widget's own text and can then fill in the game name. Failures end here as a log entry and
 * an empty or false result.
 */
#include "sdk/consent/GDPRTexts.h"

#include <exception>

#include "engine/core/app/Application.h"
#include "engine/ui/RichText.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/StringUtils.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/urlopener/UrlOpener.h"

namespace zorvat {

std::optional<GDPRLocalization> GDPRTexts::Load(std::string_view tag) {
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (!storage.HasKey(Constants::GDPRPrefKey)) return std::nullopt;
  std::string stored = storage.GetString(Constants::GDPRPrefKey);
  try {
    Json parsed = json::ParseJsonOrThrow(stored);
    // "null" is what an answer without texts leaves: the editor texts stay, nothing is wrong.
    if (parsed.is_null()) return std::nullopt;
    // Thrown inside the try block on purpose: the handler below logs it just like a parse failure,
    // so valid JSON of the wrong shape, such as an array, also gives an empty result.
    if (!parsed.is_object()) throw std::runtime_error("the stored consent texts are not a JSON object");
    return json::FromJson<GDPRLocalization>(parsed);
  } catch (const std::exception& error) {
    Log::Error(std::string("Could not read the stored consent texts: ") + error.what(), tag);
    return std::nullopt;
  }
}

std::string GDPRTexts::ReplaceGameName(std::string text) {
  const std::string mark = kGameNameMark;
  const std::string& name = engine::Application::ProductName();
  // The search resumes behind the inserted name, so a product name that itself contained the mark
  // could not loop forever. With the name "Foo", "Hi [REPLACE_GAME_NAME]!" matches at 3, becomes
  // "Hi Foo!" and the next search starts at 6.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size())) {
    text.replace(at, mark.size(), name);
  }
  return text;
}

void GDPRTexts::Apply(engine::RichText* text, const std::string& field, bool replaceGameName) {
  if (!text) return;
  std::string value = StringUtils::GetValueOrOriginal(field, text->Text());
  // Runs after the fallback is chosen, so a mark in the widget's own text is replaced as well.
  if (replaceGameName) value = ReplaceGameName(std::move(value));
  text->SetText(value);
}

bool PrivacySite::Open(const std::string& path) {
  const std::string& host = ServiceEndpoints::Current().privacySiteHost;
  if (host.empty()) {
    Log::Warn("No privacy site is configured; " + path + " is not opened", "PrivacySite");
    return false;
  }
  // Host and path are joined as they are, so the path must bring its leading slash, as in
  // "/privacy".
  return services::UrlOpener::Current().OpenUrl("https://" + host + path);
}

}  // namespace zorvat
