/*
 * Enciphers and deciphers byte buffers with AES-128-CBC through OpenSSL and converts them to and
 * from Base64. Both directions derive the 16 key bytes with KeyBytes, open a context with
 * NewContext, push the data through Update and end with OpenSSL's padding step. The exchange of
 * two bytes comes after enciphering and is undone before deciphering. The key string in use is the
 * one piece of shared state and is guarded by a mutex; the cipher methods do not read it but take
 * the key string as an argument.
 */
#include "content/core/safety_utils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "content/core/data_error.h"
#include "content/core/text_encoding.h"

namespace Lorvane::Core {

namespace {

constexpr std::size_t kBlock = 16;

// Function-local statics are built on first use, so the mutex and the key are ready even when
// called during another file's static initialisation.
std::mutex& KeyMutex() {
  static std::mutex m;
  return m;
}
std::string& KeyStorage() {
  static std::string key(SafetyUtils::kDefaultSecretKey);
  return key;
}

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// `key` must hold at least 16 bytes, because OpenSSL reads that many from the bare pointer;
// KeyBytes guarantees it. The context is owned before set-up starts, so the throw below frees it.
CipherContext NewContext(bool encrypt, const std::vector<std::uint8_t>& key) {
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw DataError("the cipher could not be set up");
  // The same 16 bytes serve as key and initialisation vector.
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), encrypt ? 1 : 0) != 1)
    throw DataError("the cipher could not be set up");
  return ctx;
}

// EVP_CipherUpdate takes an int length; feed large buffers in slices.
int Update(EVP_CIPHER_CTX* ctx, std::uint8_t* out, const std::uint8_t* in, std::size_t len) {
  int total = 0;
  // 2^30 fits an int, so the cast below loses nothing. The chaining state lives in the context, so
  // slices join up as if fed in one call.
  constexpr std::size_t kSlice = 1u << 30;
  while (len > 0) {
    const std::size_t n = std::min(len, kSlice);
    int written = 0;
    // `written` can differ from `n`: when deciphering, OpenSSL holds back the last full block
    // until the final call. The output position therefore advances by `written` and the input by
    // `n`.
    if (EVP_CipherUpdate(ctx, out + total, &written, in, static_cast<int>(n)) != 1)
      throw DataError("the data could not be deciphered");
    total += written;
    in += n;
    len -= n;
  }
  return total;
}

}  // namespace

std::string SafetyUtils::SecretKey() {
  std::lock_guard lock(KeyMutex());
  return KeyStorage();
}

void SafetyUtils::SetSecretKey(std::string key) {
  // Runs before the lock and the assignment, so a rejected key leaves the current one in place.
  KeyBytes(key);  // validates
  std::lock_guard lock(KeyMutex());
  KeyStorage() = std::move(key);
}

std::vector<std::uint8_t> SafetyUtils::KeyBytes(std::string_view password) {
  auto key = TextEncoding::ToUtf16LE(password);
  // Eight ASCII characters give 8 × 2 = 16 bytes. A character past U+FFFF takes two units, so six
  // ASCII characters plus one such character also fit.
  if (key.size() != kBlock)
    throw DataError("the key must be 8 characters long (it has " + std::to_string(key.size() / 2) + " UTF-16 units)");
  return key;
}

std::vector<std::uint8_t> SafetyUtils::Decrypt(std::span<const std::uint8_t> bytes, std::string_view password) {
  const std::size_t n = bytes.size();
  if (n < 2) throw DataError("the data is too short to decipher (" + std::to_string(n) + " bytes)");
  // Lengths 0 and 1 are already rejected, so whatever passes here has at least 16 bytes and the
  // indexes 0 and n-2 are distinct.
  if (n % kBlock != 0)
    throw DataError("the data is damaged: " + std::to_string(n) + " bytes is not a whole number of cipher blocks");
  const auto key = KeyBytes(password);
  auto ctx = NewContext(false, key);

  // Undo the exchange of bytes 0 and n-2 without copying the whole input:
  // only the first and the last block are affected, so those two go through
  // small copies and everything between is deciphered in place of reading.
  std::vector<std::uint8_t> out(n + kBlock);
  int written = 0;
  // At n = 16 the first and last block are the same one, so the two-copy path below cannot serve;
  // up to two blocks the input is simply copied whole.
  if (n <= 2 * kBlock) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    std::swap(copy[0], copy[n - 2]);
    written = Update(ctx.get(), out.data(), copy.data(), n);
  } else {
    std::uint8_t first[kBlock], last[kBlock];
    std::memcpy(first, bytes.data(), kBlock);
    std::memcpy(last, bytes.data() + n - kBlock, kBlock);
    // For n = 48, byte 46 goes to index 0 of the first block, and byte 0 goes to index 14 of the
    // last one, since 46 - 32 = 14.
    first[0] = bytes[n - 2];
    last[kBlock - 2] = bytes[0];
    // The three calls must keep this order: CBC combines each block with the ciphertext block
    // before it, and the context carries that block over.
    written += Update(ctx.get(), out.data(), first, kBlock);
    written += Update(ctx.get(), out.data() + written, bytes.data() + kBlock, n - 2 * kBlock);
    written += Update(ctx.get(), out.data() + written, last, kBlock);
  }
  int tail = 0;
  // The held-back block is released here after its padding has been checked and stripped, so the
  // result is at least one byte shorter than the input.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
    throw DataError("the data could not be deciphered: wrong key or damaged data (bad padding)");
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

std::string SafetyUtils::Decrypt(std::string_view base64, std::string_view password) {
  // The decoded vector is a temporary that lives until the call returns, so the span over it stays
  // valid. Being bytes, it selects the other overload.
  const auto plain = Decrypt(FromBase64(base64), password);
  return TextEncoding::Sanitize(std::string(plain.begin(), plain.end()));
}

std::vector<std::uint8_t> SafetyUtils::Encrypt(std::span<const std::uint8_t> plain, std::string_view password) {
  const auto key = KeyBytes(password);
  auto ctx = NewContext(true, key);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 15 plain bytes become 16, 16 become
  // 32, and empty input becomes 16.
  std::vector<std::uint8_t> out(plain.size() + kBlock);
  int written = Update(ctx.get(), out.data(), plain.data(), plain.size());
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) throw DataError("the data could not be enciphered");
  out.resize(static_cast<std::size_t>(written + tail));
  std::swap(out[0], out[out.size() - 2]);  // at least one block, so both exist
  return out;
}

std::string SafetyUtils::EncryptToBase64(std::string_view text, std::string_view password) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
  return ToBase64(Encrypt({p, text.size()}, password));
}

std::string SafetyUtils::ToBase64(std::span<const std::uint8_t> bytes) {
  // Four characters for each started group of three, plus one for the NUL that EVP_EncodeBlock
  // writes. Four bytes need 4 × 2 + 1 = 9, cut to 8 at the end.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  std::size_t done = 0;
  std::size_t pos = 0;
  // EVP_EncodeBlock takes an int length; whole groups of three per slice.
  constexpr std::size_t kSlice = 3u << 28;
  while (done < bytes.size()) {
    const std::size_t n = std::min(bytes.size() - done, kSlice);
    // The returned count leaves out the NUL, so the next slice overwrites it.
    pos += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + pos),
                                                    bytes.data() + done, static_cast<int>(n)));
    done += n;
  }
  out.resize(pos);
  return out;
}

std::vector<std::uint8_t> SafetyUtils::FromBase64(std::string_view text) {
  // Strict alphabet check first: OpenSSL's block decoder would stop quietly
  // at some characters, and a damaged configuration must be reported.
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=';
    if (!ok) throw DataError("the text is not Base64 (unexpected character)");
    clean.push_back(c);
  }
  if (clean.size() % 4 != 0) throw DataError("the text is not Base64 (its length is not a multiple of 4)");
  std::size_t pad = 0;
  while (pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  // Without any '=' the search gives npos, which passes. For "QQ==" pad is 2 and the first '=' is
  // at 4 - 2 = 2, so it is accepted; three decoded bytes less 2 then leave one.
  if (pad > 2 || clean.find('=') < clean.size() - pad) throw DataError("the text is not Base64 (misplaced padding)");
  std::vector<std::uint8_t> out(clean.size() / 4 * 3);
  if (!clean.empty()) {
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) throw DataError("the text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes.
    out.resize(static_cast<std::size_t>(n) - pad);
  }
  return out;
}

}  // namespace Lorvane::Core
