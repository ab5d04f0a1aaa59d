#pragma once
#include <string>

namespace zorvat {

// Install registration (request type Ga), sent once per launch by the start-up chain.
struct GARequest {
  std::string Idfv;
  std::string BundleId;
  std::string Fot;  // the current UTC time in Unix milliseconds, as decimal text
  std::string AdvertisingId;
  std::string Os;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("idfv", self.Idfv);
    v("bundle_id", self.BundleId);
    v("fot", self.Fot);
    v("a", self.AdvertisingId);
    v("os", self.Os);
  }
};

// The server's answer; the chain does not use it.
struct GAResponse {
  std::string Timestamp;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("t", self.Timestamp);
  }
};

}  // namespace zorvat
