// The request cipher and its base64 text.
#include <gtest/gtest.h>

#include <openssl/rand.h>

#include <set>

#include "engine/testing/TestGame.h"
#include "sdk/net/Base64.h"
#include "sdk/net/Crpyto.h"
#include "sdk/net/ServiceEndpoints.h"
#include "sdk/net/testing/LoopbackPeer.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// A key made for this test run, 32 printable ASCII characters.
std::string TestKey() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  uint8_t random[32];
  RAND_bytes(random, sizeof random);
  std::string key;
  for (uint8_t r : random) key += kAlphabet[r % 62];
  return key;
}

class CipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    key = TestKey();
    ServiceEndpoints endpoints;
    endpoints.cipherKey = key;
    ServiceEndpoints::Set(endpoints);
  }
  TestGame game;
  std::string key;
};

TEST(CipherVector, AesGcmTestVectorThroughTheInternalApi) {
  // AES-256-GCM with a 96-bit IV, 60-byte plaintext and 20 bytes of associated data (the GCM
  // submission's test case 16, as in SP 800-38D's validation suite).
  TestGame game;
  auto key = Hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
  auto iv = Hex("cafebabefacedbaddecaf888");
  auto plain = Hex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
  auto aad = Hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
  auto cipher = Hex("522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662");
  auto tag = Hex("76fc6ece0f4e1768cddf8853bb2d551b");

  auto sealed = Crpyto::Seal(plain, key, iv, aad);
  ASSERT_TRUE(sealed);
  std::vector<uint8_t> expected = aad;
  expected.insert(expected.end(), iv.begin(), iv.end());
  expected.insert(expected.end(), cipher.begin(), cipher.end());
  expected.insert(expected.end(), tag.begin(), tag.end());
  EXPECT_EQ(*sealed, expected);

  auto opened = Crpyto::InternalDecrypt(*sealed, key, aad.size());
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, plain);
  auto altered = *sealed;
  altered[0] ^= 1;  // the associated data is authenticated too
  EXPECT_FALSE(Crpyto::InternalDecrypt(altered, key, aad.size()));
}

TEST_F(CipherTest, LayoutAndLengths) {
  std::string one = Crpyto::Encrypt("1");
  EXPECT_EQ(one.size(), 40u);
  auto raw = base64::Decode(one);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->size(), 29u);
  for (size_t n : {0u, 1u, 2u, 3u, 100u, 1000u}) {
    std::string text(n + 1, 'x');
    EXPECT_EQ(Crpyto::Encrypt(text).size(), 4 * ((text.size() + 28 + 2) / 3)) << n;
  }
  EXPECT_EQ(Crpyto::Encrypt(""), "");
  EXPECT_EQ(Crpyto::Decrypt(""), "");
}

TEST_F(CipherTest, RoundTripAndThePeersOwnCodeAgree) {
  testing::LoopbackPeer peer(key);
  std::string json = R"({"advertising_id":"a-1","note":"äöü ✓"})";
  std::string sent = Crpyto::Encrypt(json);
  EXPECT_EQ(peer.Decrypt(sent), json);
  EXPECT_EQ(Crpyto::Decrypt(sent), json);
  EXPECT_EQ(Crpyto::Decrypt(peer.Encrypt(json)), json);
}

TEST_F(CipherTest, TamperTable) {
  std::string message = Crpyto::Encrypt(R"({"k":"v"})");
  auto raw = *base64::Decode(message);
  struct Case {
    const char* name;
    size_t byte;
  };
  const Case flips[] = {{"nonce", 0}, {"nonce end", 11}, {"ciphertext", 12}, {"tag", raw.size() - 16}, {"tag end", raw.size() - 1}};
  for (const Case& c : flips) {
    for (int bit : {0, 7}) {
      auto tampered = raw;
      tampered[c.byte] ^= static_cast<uint8_t>(1 << bit);
      game.Log().ClearCaptured();
      EXPECT_EQ(Crpyto::Decrypt(base64::Encode(tampered)), "") << c.name << " bit " << bit;
      EXPECT_EQ(game.Log().Count(engine::LogLevel::Exception), 1u) << c.name;
    }
  }

  uint8_t random[28];
  RAND_bytes(random, sizeof random);
  EXPECT_EQ(Crpyto::Decrypt(base64::Encode(random)), "");

  ServiceEndpoints other;
  other.cipherKey = TestKey();
  ServiceEndpoints::Set(other);
  EXPECT_EQ(Crpyto::Decrypt(message), "");  // wrong key
}

TEST_F(CipherTest, ShortOrNonBase64MessagesAreReportedErrors) {
  uint8_t bytes[27] = {};
  EXPECT_THROW(Crpyto::Decrypt(base64::Encode(std::span<const uint8_t>(bytes, 11))), std::invalid_argument);
  EXPECT_THROW(Crpyto::Decrypt(base64::Encode(std::span<const uint8_t>(bytes, 27))), std::invalid_argument);
  for (const char* text : {"not base64!", "QUJD\n", "QUJD=", "QQ==QQ==", "QR=="}) {
    EXPECT_THROW(Crpyto::Decrypt(text), std::invalid_argument) << text;
  }
}

TEST_F(CipherTest, EveryMessageHasAFreshNonce) {
  std::set<std::vector<uint8_t>> nonces;
  for (int i = 0; i < 1000; ++i) {
    auto raw = *base64::Decode(Crpyto::Encrypt("same text"));
    nonces.insert(std::vector<uint8_t>(raw.begin(), raw.begin() + 12));
  }
  EXPECT_EQ(nonces.size(), 1000u);
}

TEST_F(CipherTest, BadKeysFailBothWays) {
  std::string good = Crpyto::Encrypt("x");
  for (std::string bad : {std::string(31, 'k'), std::string(33, 'k'), std::string(30, 'k') + "é", std::string()}) {
    ServiceEndpoints endpoints;
    endpoints.cipherKey = bad;
    ServiceEndpoints::Set(endpoints);
    game.Log().ClearCaptured();
    EXPECT_EQ(Crpyto::Encrypt("{}"), "") << bad.size();
    EXPECT_EQ(Crpyto::Decrypt(good), "") << bad.size();
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "[ERROR]Zorvat/InternalEncrypt: Key needs to be 256 bit!"));
    EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "[ERROR]Zorvat/InternalDecrypt: Key needs to be 256 bit!"));
  }
}

TEST(Base64, StrictDecoding) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},      {"QQ==", true},  {"QUI=", true},  {"QUJD", true},   {"QUJDRA==", true},
      {"QQ=", false},  {"QR==", false}, {"QUJ=", false}, {"Q===", false},  {"QU JD", false},
      {"QUJD\r\n", false}, {"QUJ-", false}, {"=QUJ", false}, {"QQ==QUJD", false},
  };
  for (auto [text, valid] : cases) EXPECT_EQ(base64::Decode(text).has_value(), valid) << text;
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(*base64::Decode(base64::Encode(all)), all);
}

}  // namespace
}  // namespace zorvat
