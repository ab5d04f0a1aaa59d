#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event/Event.h"
#include "sdk/ads/crosspromo/CrossPromoRecords.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

struct RequestError;

// Fetches the publisher's other games, skips the installed ones, and keeps the first one's video in
// the cache folder for up to 60 days. Every failure deletes the cached file and both stored keys.
class ZorvatCrossPromo : public AutoSingletonMono<ZorvatCrossPromo> {
 public:
  // A video this old is still kept; one millisecond more and it expires.
  static constexpr int64_t kMaxCacheAgeMilliseconds = 5'184'000'000;

  void Awake() override;

  void Init(const std::string& advertisingId);
  bool IsReady() const { return _videoInCache; }
  const std::optional<GetCrossPromotionResponse>& Game() const { return _promoGame; }
  const std::string& BasePath() const { return _basePath; }
  void DeleteLocalData();
  // The current game's video file, checked to lie in the cache folder; empty when there is none.
  std::string CachedFilePath() const;
  std::string CachedFilePath(const GetCrossPromotionResponse& game) const;

  // Raised when a video is ready (cached at Init, or downloaded).
  engine::Event<> OnCrossPromotionReady;

  void OnGetCrossPromotionResponse(const std::vector<GetCrossPromotionResponse>& list);
  void OnGetCrossPromotionError(const RequestError& error);
  void OnVideoDownloadComplete(const std::vector<uint8_t>& bytes);
  void OnError();

 private:
  void ReadCache();
  // Removes every file of the cache folder (only one video is ever cached there).
  void ClearCacheFolder();

  bool _videoInCache = false;
  int64_t _lastCacheTime = 0;
  std::optional<GetCrossPromotionResponse> _promoGame;
  std::string _basePath;
};

}  // namespace zorvat
