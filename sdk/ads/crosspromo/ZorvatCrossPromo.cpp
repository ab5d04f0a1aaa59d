/*
 * Chooses a game to promote, downloads its video and keeps both for later sessions. At start-up
 * the stored record is read back and either kept or, when too old or unreadable, wiped. Init then
 * reports ready at once if the video is cached; otherwise it asks the service, picks the first
 * game not installed, saves its record and downloads the file. The record lives in preferences and
 * the video in a folder under the data path, and failed requests or downloads delete the stored
 * data.
 */
#include "sdk/ads/crosspromo/ZorvatCrossPromo.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/app/Application.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "sdk/ads/crosspromo/CrossPromoCache.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "sdk/config/Parse.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Settings.h"
#include "sdk/net/RequestRunner.h"

namespace zorvat {

namespace fs = std::filesystem;

void ZorvatCrossPromo::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  const std::string& dataPath = engine::Application::PersistentDataPath();
  if (dataPath.empty()) {
    // Without a data folder there is nowhere safe to keep a video: every write fails.
    Log::Warn("No data folder: cross promotion videos cannot be cached.", "Awake");
  } else {
    // If this stays empty, path resolution returns an empty path for every game, so no file is
    // written or deleted.
    _basePath = (fs::path(dataPath) / CrossPromoCache::kFolderName).string();
    std::error_code error;
    fs::create_directories(_basePath, error);
    if (error) Log::Error("Cannot create " + _basePath + ": " + error.message(), "Awake");
  }
  ReadCache();
}

// Restores the game, its time and the video flag from the last session. Any exception on the way,
// such as broken JSON, leads to the same full clean-up as an expired record.
void ZorvatCrossPromo::ReadCache() {
  PreferencesStorage& storage = PreferencesStorage::Instance();
  try {
    if (storage.HasKey(Constants::CrossPromotionData)) {
      _promoGame = json::FromJsonText<GetCrossPromotionResponse>(storage.GetString(Constants::CrossPromotionData));
      std::optional<int64_t> time = ParseInt64(storage.GetString(Constants::CrossPromotionCacheTime));
      // Without a readable time the record's age is unknown, so it is treated as broken, not as
      // fresh.
      if (!time) throw std::runtime_error("unreadable cross promotion cache time");
      _lastCacheTime = *time;
      std::string path = CachedFilePath(*_promoGame);
      std::error_code error;
      // The record can outlast its file. The flag then stays false, and Init requests a game
      // again.
      _videoInCache = !path.empty() && fs::is_regular_file(path, error);
      Log::Debug("Found cached cross promo video: " + _promoGame->GameId + " at " + std::to_string(_lastCacheTime));
    }
    // The comparison is strict: a record exactly at the limit is still kept.
    if (engine::Time::UnixMilliseconds() - _lastCacheTime > kMaxCacheAgeMilliseconds) {
      _videoInCache = false;
      _promoGame.reset();
      Log::Debug("Cache expired for cross promo, will be requesting a new one if necessary");
      // The in-memory game is gone, so the expired file goes with the folder's contents.
      ClearCacheFolder();
      // With the game already reset this deletes only the two preference keys.
      DeleteLocalData();
    } else {
      Log::Debug("No requests will be made: cached Cross Promo video is ready to be played.");
    }
  } catch (const std::exception& e) {
    Log::Error(e.what(), "Awake");
    _videoInCache = false;
    _promoGame.reset();
    ClearCacheFolder();
    DeleteLocalData();
  }
}

// Goes by what is in the folder, not by the current game, so it also works when the record could
// not be read. Subfolders are left alone.
void ZorvatCrossPromo::ClearCacheFolder() {
  if (_basePath.empty()) return;
  std::error_code error;
  // The error-code forms keep a folder that is missing or cannot be read from throwing; the loop
  // just ends.
  for (fs::directory_iterator it(_basePath, error), end; !error && it != end; it.increment(error)) {
    // Each entry has its own error, so one file that cannot be removed is logged and the rest are
    // still tried.
    std::error_code removeError;
    // Links are removed themselves, never followed.
    if (it->is_regular_file(removeError) || it->is_symlink(removeError)) fs::remove(it->path(), removeError);
    if (removeError) Log::Error(removeError.message(), "DeleteLocalData");
  }
}

// Writing, deleting and playing all get the path here, so they agree on the file. Callers must
// handle an empty result.
std::string ZorvatCrossPromo::CachedFilePath(const GetCrossPromotionResponse& game) const {
  return CrossPromoCache::ResolveInside(_basePath, CrossPromoCache::FileName(game.GameId, game.Url));
}

std::string ZorvatCrossPromo::CachedFilePath() const { return _promoGame ? CachedFilePath(*_promoGame) : std::string(); }

// A cached video skips the network entirely, and the advertising id is then unused. Otherwise the
// answer arrives later in one of the two callbacks.
void ZorvatCrossPromo::Init(const std::string& advertisingId) {
  Log::Debug("Initializing Cross Promotion..");
  if (_videoInCache) {
    OnCrossPromotionReady();
    return;
  }
  GetCrossPromotionRequest request;
  request.UserAdvertisingId = advertisingId;
  request.BundleId = DeviceDataUtil::BundleId();
  request.Locale = DeviceUtils::GetLocale();
  request.AppVersion = DeviceDataUtil::AppVersion();
  request.SdkVersion = DeviceDataUtil::SDKVersion();
  request.DeviceId = DeviceDataUtil::DeviceId();
  request.VeskId = Settings::Instance().VeskGameId;
  // The answer may come after this object is destroyed; the callbacks test the Ref before using
  // it.
  engine::Ref<ZorvatCrossPromo> self(this);
  RequestRunner::Post<GetCrossPromotionRequest, std::vector<GetCrossPromotionResponse>>(
      RequestType::CrossPromo, request, false,
      [self](const std::vector<GetCrossPromotionResponse>& list) {
        if (self) self->OnGetCrossPromotionResponse(list);
      },
      [self](const RequestError& error) {
        if (self) self->OnGetCrossPromotionError(error);
      });
}

void ZorvatCrossPromo::OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& list) {
  try {
    Log::Info("Got " + std::to_string(list.size()) + " Cross Promotion ads:");
    // These pointers refer to elements of the caller's list and are valid only during this call,
    // which is why the chosen game is copied below.
    std::vector<const GetCrossPromotionResponse*> kept;
    for (const GetCrossPromotionResponse& candidate : list) {
      if (DeviceUtils::IsVeskAppInstalled(candidate.AndroidBundleId)) {
        Log::Debug("Skipping installed app " + candidate.GameName + " (" + candidate.GameId + ")");
      } else {
        kept.push_back(&candidate);
      }
    }
    // An empty answer and one with only installed games end the same way: the stored data is
    // deleted and nothing is downloaded.
    if (kept.empty()) {
      Log::Warn("Tried to show cross promo, but either there are no adverts or this device has all of them installed.");
      DeleteLocalData();
      return;
    }
    // The service's order decides. From A (installed), B and C, B is chosen.
    _promoGame = *kept.front();
    Log::Debug("Setting current cross promo game to " + _promoGame->GameName + " (" + _promoGame->GameId + ")");
    // The record is saved before the download starts, while its time is saved only after the file
    // is written. A failed download deletes both.
    PreferencesStorage::Instance().SetString(Constants::CrossPromotionData, json::ToJsonText(*_promoGame));
    RequestRunner* runner = RequestRunner::Instance();
    if (!runner) throw std::runtime_error("no request runner");
    engine::Ref<ZorvatCrossPromo> self(this);
    // The download runs as a routine of the runner, not of this object, so the callbacks need the
    // Ref here too.
    runner->StartRoutine(runner->DownloadFile(
        _promoGame->Url,
        [self](std::vector<uint8_t> bytes) {
          if (self) self->OnVideoDownloadComplete(bytes);
        },
        [self] {
          if (self) self->OnError();
        }));
  } catch (const std::exception& e) {
    Log::Error(e.what(), "OnGetCrossPromotionResponse");
  }
}

void ZorvatCrossPromo::OnGetCrossPromotionError(const RequestError&) {
  Log::Debug("Cross Promotion returned error!");
  DeleteLocalData();
}

void ZorvatCrossPromo::OnVideoDownloadComplete(const std::vector<uint8_t>& bytes) {
  // An empty body counts as a failed download, so no zero-length video is marked as cached.
  if (bytes.empty() || !_promoGame) return OnError();
  Log::Info("Download success!");
  try {
    std::string path = CachedFilePath(*_promoGame);
    if (path.empty()) throw std::runtime_error("the video's path lies outside " + _basePath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test after it also catches errors that appear only then,
    // such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
  } catch (const std::exception& e) {
    Log::Error(e.what(), "OnVideoDownloadComplete");
    return OnError();
  }
  // Set only after the whole file is written, because Init relies on this flag to skip the
  // request.
  _videoInCache = true;
  // The age therefore counts from the end of the download, not from the service's answer.
  PreferencesStorage::Instance().SetString(Constants::CrossPromotionCacheTime,
                                           std::to_string(engine::Time::UnixMilliseconds()));
  OnCrossPromotionReady();
}

void ZorvatCrossPromo::OnError() {
  Log::Warn("Error downloading cross promo video");
  DeleteLocalData();
}

// Removes the current game's file, then both preference keys. The keys go even if the file could
// not be deleted, so the next start does not read the record again.
void ZorvatCrossPromo::DeleteLocalData() {
  if (_promoGame) {
    std::string path = CachedFilePath(*_promoGame);
    // Removing a file that is not there sets no error, so only real failures are logged.
    std::error_code error;
    if (path.empty()) {
      Log::Error("The video's path lies outside the cache folder; nothing deleted.", "DeleteLocalData");
    } else if (fs::remove(path, error); error) {
      Log::Error(error.message(), "DeleteLocalData");
    }
  }
  PreferencesStorage& storage = PreferencesStorage::Instance();
  storage.Delete(Constants::CrossPromotionData);
  storage.Delete(Constants::CrossPromotionCacheTime);
}

}  // namespace zorvat
