#include "sdk/net/Crpyto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "sdk/config/Log.h"
#include "sdk/net/Base64.h"
#include "sdk/net/ServiceEndpoints.h"

namespace zorvat {

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string KeyLengthError() { return "Key needs to be " + std::to_string(Crpyto::KeyBitSize) + " bit!"; }
}  // namespace

std::string Crpyto::Key() { return ServiceEndpoints::Current().cipherKey; }

bool Crpyto::IsValidKey(std::span<const uint8_t> key) { return key.size() == KeyBytes; }

namespace {
// The key is 32 characters of one byte each: a text with any other character counts as no key.
std::span<const uint8_t> KeyBytesOf(const std::string& key) {
  for (char c : key) {
    if (static_cast<unsigned char>(c) >= 0x80) return {};
  }
  return Bytes(key);
}
}  // namespace

std::optional<std::vector<uint8_t>> Crpyto::Seal(std::span<const uint8_t> rawMessage, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> nonce,
                                                  std::span<const uint8_t> nonSecretPayload) {
  CipherContext context = NewContext();
  if (!context || nonce.size() != NonceBytes || key.size() != KeyBytes) return std::nullopt;
  std::vector<uint8_t> out(nonSecretPayload.size() + NonceBytes + rawMessage.size() + MacBytes);
  std::copy(nonSecretPayload.begin(), nonSecretPayload.end(), out.begin());
  std::copy(nonce.begin(), nonce.end(), out.begin() + nonSecretPayload.size());
  uint8_t* cipherText = out.data() + nonSecretPayload.size() + NonceBytes;
  int length = 0;
  bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) == 1 &&
            EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data()) == 1;
  if (ok && !nonSecretPayload.empty()) {
    ok = EVP_EncryptUpdate(context.get(), nullptr, &length, nonSecretPayload.data(),
                           static_cast<int>(nonSecretPayload.size())) == 1;
  }
  if (ok && !rawMessage.empty()) {
    ok = EVP_EncryptUpdate(context.get(), cipherText, &length, rawMessage.data(), static_cast<int>(rawMessage.size())) == 1;
  }
  ok = ok && EVP_EncryptFinal_ex(context.get(), cipherText + rawMessage.size(), &length) == 1 &&
       EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, MacBytes, cipherText + rawMessage.size()) == 1;
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::vector<uint8_t>> Crpyto::InternalEncrypt(std::span<const uint8_t> rawMessage,
                                                             std::span<const uint8_t> key,
                                                             std::span<const uint8_t> nonSecretPayload) {
  if (!IsValidKey(key)) {
    Log::Error(KeyLengthError(), "InternalEncrypt");
    return std::nullopt;
  }
  if (rawMessage.empty()) {
    Log::Error("Invalid message!", "InternalEncrypt");
    return std::nullopt;
  }
  uint8_t nonce[NonceBytes];
  if (RAND_bytes(nonce, sizeof nonce) != 1) {
    Log::Error("No random bytes for the nonce.", "InternalEncrypt");
    return std::nullopt;
  }
  auto sealed = Seal(rawMessage, key, nonce, nonSecretPayload);
  if (!sealed) Log::Error("The cipher failed.", "InternalEncrypt");
  return sealed;
}

std::optional<std::vector<uint8_t>> Crpyto::InternalDecrypt(std::span<const uint8_t> encryptedMessage,
                                                             std::span<const uint8_t> key,
                                                             size_t nonSecretPayloadLength) {
  if (!IsValidKey(key)) {
    Log::Error(KeyLengthError(), "InternalDecrypt");
    return std::nullopt;
  }
  if (encryptedMessage.empty()) {
    Log::Error("Invalid message!", "InternalDecrypt");
    return std::nullopt;
  }
  // Lengths first: a short message must never be sliced.
  if (encryptedMessage.size() < nonSecretPayloadLength + NonceBytes + MacBytes) {
    throw std::invalid_argument("The encrypted message is too short for a nonce and a tag.");
  }
  auto payload = encryptedMessage.subspan(0, nonSecretPayloadLength);
  auto nonce = encryptedMessage.subspan(nonSecretPayloadLength, NonceBytes);
  auto sealed = encryptedMessage.subspan(nonSecretPayloadLength + NonceBytes);
  auto cipherText = sealed.subspan(0, sealed.size() - MacBytes);
  auto tag = sealed.subspan(sealed.size() - MacBytes);

  CipherContext context = NewContext();
  std::vector<uint8_t> plain(cipherText.size());
  int length = 0;
  bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceBytes, nullptr) == 1 &&
            EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data()) == 1;
  if (ok && !payload.empty()) {
    ok = EVP_DecryptUpdate(context.get(), nullptr, &length, payload.data(), static_cast<int>(payload.size())) == 1;
  }
  if (ok && !cipherText.empty()) {
    ok = EVP_DecryptUpdate(context.get(), plain.data(), &length, cipherText.data(), static_cast<int>(cipherText.size())) == 1;
  }
  ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, MacBytes, const_cast<uint8_t*>(tag.data())) == 1;
  uint8_t finalBlock[16];
  if (!ok || EVP_DecryptFinal_ex(context.get(), finalBlock, &length) != 1) {
    Log::Exception(std::runtime_error("The message failed its authentication check."), "InternalDecrypt");
    return std::nullopt;
  }
  return plain;
}

std::string Crpyto::Encrypt(std::string_view rawData) {
  if (rawData.empty()) return {};
  std::string key = Key();
  auto message = InternalEncrypt(Bytes(rawData), KeyBytesOf(key));
  if (!message) return {};
  return base64::Encode(*message);
}

std::string Crpyto::Decrypt(std::string_view base64Encoded) {
  if (base64Encoded.empty()) return {};
  auto decoded = base64::Decode(base64Encoded);
  if (!decoded) throw std::invalid_argument("The response is not valid base64.");
  std::string key = Key();
  auto plain = InternalDecrypt(*decoded, KeyBytesOf(key));
  if (!plain) return {};
  return std::string(plain->begin(), plain->end());
}

}  // namespace zorvat
