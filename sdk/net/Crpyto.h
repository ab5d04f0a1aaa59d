#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

// The request cipher: AES-256-GCM with a fresh 96-bit nonce per message and a 128-bit tag. A message
// is payload ‖ nonce ‖ ciphertext ‖ tag, sent as base64. Stateless; every call builds its own cipher.
struct Crpyto {
  static constexpr int NonceBitSize = 96;
  static constexpr int MacBitSize = 128;
  static constexpr int KeyBitSize = 256;
  static constexpr size_t NonceBytes = NonceBitSize / 8;
  static constexpr size_t MacBytes = MacBitSize / 8;
  static constexpr size_t KeyBytes = KeyBitSize / 8;

  // The configured key (ServiceEndpoints::cipherKey).
  static std::string Key();

  // The base64 message, or empty for an empty text or a failure (logged).
  static std::string Encrypt(std::string_view rawData);
  // The plain text, or empty for an empty text, a wrong key or a failed authentication (logged).
  // Throws std::invalid_argument for a text that is not base64 or too short for a nonce and a tag.
  static std::string Decrypt(std::string_view base64Encoded);

  static std::optional<std::vector<uint8_t>> InternalEncrypt(std::span<const uint8_t> rawMessage,
                                                              std::span<const uint8_t> key,
                                                              std::span<const uint8_t> nonSecretPayload = {});
  static std::optional<std::vector<uint8_t>> InternalDecrypt(std::span<const uint8_t> encryptedMessage,
                                                              std::span<const uint8_t> key,
                                                              size_t nonSecretPayloadLength = 0);

  // One sealing with the given nonce: payload ‖ nonce ‖ ciphertext ‖ tag. InternalEncrypt draws the
  // nonce; a fixed one is only for checking against published test vectors.
  static std::optional<std::vector<uint8_t>> Seal(std::span<const uint8_t> rawMessage, std::span<const uint8_t> key,
                                                   std::span<const uint8_t> nonce,
                                                   std::span<const uint8_t> nonSecretPayload);

  // 32 bytes. The text key of Encrypt and Decrypt must also be ASCII.
  static bool IsValidKey(std::span<const uint8_t> key);
};

}  // namespace zorvat
