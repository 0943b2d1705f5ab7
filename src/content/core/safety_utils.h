#pragma once
// The data cipher of the packaged content: AES-128-CBC with PKCS#7 padding,
// key and initialisation vector both the UTF-16LE bytes of an 8-character
// key string, and the bytes at index 0 and length-2 of the ciphertext
// exchanged. Level files are stored as raw bytes, the configuration as
// Base64 text. Every failure throws DataError; nothing is half-deciphered.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lorvane::Core {

class SafetyUtils {
 public:
  // The key the packaged data is enciphered with unless a build or the
  // settings choose another.
  static constexpr std::string_view kDefaultSecretKey = "hNdLoUfG";

  // The key string in use. Set once at start-up, before any worker reads it.
  static std::string SecretKey();
  // Throws DataError unless the key is 8 UTF-16 units (16 key bytes).
  static void SetSecretKey(std::string key);

  // Bytes form: exchange, then decipher. The input is left untouched.
  static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, std::string_view password);
  // Text form: Base64-decode, decipher, read as UTF-8 (invalid bytes become U+FFFD).
  static std::string Decrypt(std::string_view base64, std::string_view password);

  // The reverse of the bytes form: encipher, then exchange.
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain, std::string_view password);
  // The reverse of the text form: the Base64 text of Encrypt(UTF-8 of text).
  static std::string EncryptToBase64(std::string_view text, std::string_view password);

  static std::string ToBase64(std::span<const std::uint8_t> bytes);
  // Ignores whitespace (line breaks included); throws DataError on anything
  // that is not Base64.
  static std::vector<std::uint8_t> FromBase64(std::string_view text);

  // The 16 key bytes of a key string; throws DataError when it is not 8 characters.
  static std::vector<std::uint8_t> KeyBytes(std::string_view password);
};

}  // namespace Lorvane::Core
