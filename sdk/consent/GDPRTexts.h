#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "sdk/consent/GDPRLocalization.h"

namespace engine {
class RichText;
}

namespace zorvat {

// How the screens fill their texts from the stored localisation ("Zorvat.GDPR").
struct GDPRTexts {
  static constexpr const char* kGameNameMark = "[REPLACE_GAME_NAME]";
  // Read only here; nothing in this system writes it.
  static constexpr const char* kHyperlinkTextKey = "Vesk.GdprText";

  // The stored localisation. Empty when nothing is stored, or when the stored text cannot be read
  // (then the error is logged with `tag`, the loading operation's name).
  static std::optional<GDPRLocalization> Load(std::string_view tag);
  // `field` with its \n and \r marks turned into breaks, or the text's current (editor) text when
  // the field is empty; with `replaceGameName` the game-name mark becomes the product name.
  static void Apply(engine::RichText* text, const std::string& field, bool replaceGameName = false);
  static std::string ReplaceGameName(std::string text);
};

// The publisher's privacy site: "https://" + the configured host + path, opened through the URL
// opener. Nothing opens (a warning) when no host is configured.
struct PrivacySite {
  static bool Open(const std::string& path);
};

}  // namespace zorvat
