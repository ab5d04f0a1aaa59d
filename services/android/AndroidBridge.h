#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

// A call into the Android platform's classes that failed (as a Java exception would).
struct BridgeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The calls the SDK makes into Android classes. Each may throw BridgeError.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  // The installed package's long version code (package manager, then PackageInfoCompat).
  virtual int64_t GetPackageLongVersionCode(const std::string& bundleId) = 0;
  // java.util.Locale.getDefault().getCountry()
  virtual std::string GetDefaultLocaleCountry() = 0;
  // TelephonyManager.getSimOperatorName()
  virtual std::string GetSimOperatorName() = 0;
  // The SDK's service helper: sends an already encrypted body in the background; nobody waits.
  virtual void StartServiceHelper(const std::string& url, const std::string& body) = 0;
  virtual bool IsAppInstalled(const std::string& appId) = 0;
  // The mediation kit's waterfall configuration class: static init(json, enableLogging).
  virtual void InitWaterfallConfiguration(const std::string& configJson, bool enableLogging) = 0;
};

// There is no Android here: the Android-only calls fail, the locale comes from the process locale
// and the background send only logs.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  // An empty locale reads LC_ALL, then LC_MESSAGES, then LANG.
  explicit DesktopAndroidBridge(std::string locale = {});

  int64_t GetPackageLongVersionCode(const std::string& bundleId) override;
  std::string GetDefaultLocaleCountry() override;
  std::string GetSimOperatorName() override;
  void StartServiceHelper(const std::string& url, const std::string& body) override;
  bool IsAppInstalled(const std::string& appId) override;
  void InitWaterfallConfiguration(const std::string& configJson, bool enableLogging) override;

  // The country of a POSIX locale such as "de_AT.UTF-8" ("AT"); empty when it names none.
  static std::string CountryOfLocale(const std::string& locale);

 private:
  std::string locale_;
};

// Scripted answers; a call whose name is in `failing` throws BridgeError.
class FakeAndroidBridge : public AndroidBridge {
 public:
  struct ServiceStart {
    std::string url;
    std::string body;
  };
  struct WaterfallInit {
    std::string configJson;
    bool enableLogging;
  };

  int64_t GetPackageLongVersionCode(const std::string& bundleId) override {
    Check("GetPackageLongVersionCode");
    askedBundleIds.push_back(bundleId);
    return versionCode;
  }
  std::string GetDefaultLocaleCountry() override {
    Check("GetDefaultLocaleCountry");
    return country;
  }
  std::string GetSimOperatorName() override {
    Check("GetSimOperatorName");
    return carrier;
  }
  void StartServiceHelper(const std::string& url, const std::string& body) override {
    Check("StartServiceHelper");
    serviceStarts.push_back({url, body});
  }
  bool IsAppInstalled(const std::string& appId) override {
    Check("IsAppInstalled");
    return installedApps.count(appId) > 0;
  }
  void InitWaterfallConfiguration(const std::string& configJson, bool enableLogging) override {
    Check("InitWaterfallConfiguration");
    waterfallInits.push_back({configJson, enableLogging});
  }

  int64_t versionCode = 1;
  std::string country = "US";
  std::string carrier = "Carrier";
  std::set<std::string> installedApps;
  std::set<std::string> failing;
  std::vector<std::string> askedBundleIds;
  std::vector<ServiceStart> serviceStarts;
  std::vector<WaterfallInit> waterfallInits;

 private:
  void Check(const std::string& call) const {
    if (failing.count(call)) throw BridgeError(call + " failed (scripted)");
  }
};

}  // namespace services
