/*
 * Checks the level cipher first against itself, by encrypting and decrypting in memory, then
 * against the openssl command, with files passed between the two. Hex turns key and UTF-16 bytes
 * into comparable text, and Exchange converts between the packed byte order and plain AES-CBC
 * output. Cipher calls get the default key as an argument; the process-wide key is read just to
 * show that a refused key did not replace it. The last test covers the UTF-8 and UTF-16 helpers.
 */
#include <gtest/gtest.h>

#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "content/core/text_encoding.h"
#include "content_test_support.h"

using Lorvane::Core::DataError;
using Lorvane::Core::SafetyUtils;
using namespace ContentTest;

namespace {

const std::string kKey(SafetyUtils::kDefaultSecretKey);

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

// Swapping is its own inverse, so the same call packs and unpacks: in 48 bytes it trades bytes 0
// and 46. Needs at least two bytes, or the index wraps around.
void Exchange(std::string& bytes) { std::swap(bytes[0], bytes[bytes.size() - 2]); }

TEST(SafetyUtilsTest, KeyIsTheUtf16BytesOfTheKeyString) {
  // Eight characters of two bytes each, low byte first, give the 16 bytes AES-128 needs: 'h'
  // becomes 6800.
  EXPECT_EQ(Hex(SafetyUtils::KeyBytes("hNdLoUfG")), "68004e0064004c006f00550066004700");
  EXPECT_THROW(SafetyUtils::KeyBytes("short"), DataError);
  EXPECT_THROW(SafetyUtils::SetSecretKey("much too long"), DataError);
  EXPECT_EQ(SafetyUtils::SecretKey(), kKey);
}

TEST(SafetyUtilsTest, RoundTripsEveryLengthAroundTheBlocks) {
  // Lengths just below, at and above multiples of 16 exercise the padding. Zero counts too: an
  // empty cipher is refused by Decrypt, so empty text must still encrypt to something.
  for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 4096u}) {
    std::vector<std::uint8_t> plain(n);
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const auto cipher = SafetyUtils::Encrypt(plain, kKey);
    EXPECT_EQ(cipher.size() % 16, 0u);
    EXPECT_EQ(SafetyUtils::Decrypt(cipher, kKey), plain) << n;
  }
}

TEST(SafetyUtilsTest, DecryptLeavesItsInputAlone) {
  const auto cipher = SafetyUtils::Encrypt(Bytes("some level text that spans blocks"), kKey);
  const auto before = cipher;
  SafetyUtils::Decrypt(cipher, kKey);
  EXPECT_EQ(cipher, before);
}

TEST(SafetyUtilsTest, TextFormIsBase64) {
  const std::string base64 = SafetyUtils::EncryptToBase64("{\"a\": \"é\"}", kKey);
  EXPECT_EQ(SafetyUtils::Decrypt(base64, kKey), "{\"a\": \"é\"}");
  // Line breaks in the stored text are ignored.
  EXPECT_EQ(SafetyUtils::Decrypt(base64.substr(0, 8) + "\r\n" + base64.substr(8) + "\n", kKey), "{\"a\": \"é\"}");
  EXPECT_EQ(SafetyUtils::ToBase64(Bytes("ab")), "YWI=");
  EXPECT_EQ(SafetyUtils::FromBase64("YWI="), Bytes("ab"));
}

TEST(SafetyUtilsTest, FailuresThrow) {
  const auto cipher = SafetyUtils::Encrypt(Bytes("0123456789abcdef-and-more"), kKey);
  // 25 bytes of text are padded to two blocks, which puts index 31 below in the last block and
  // outside the byte exchange.
  ASSERT_EQ(cipher.size(), 32u);
  auto tail = cipher;
  tail[31] ^= 1;  // last block: the padding no longer checks out
  auto odd = cipher;
  odd.pop_back();
  EXPECT_THROW(SafetyUtils::Decrypt(std::vector<std::uint8_t>{}, kKey), DataError);
  // One byte is too short for the exchange, which reaches for the second byte from the end.
  EXPECT_THROW(SafetyUtils::Decrypt(std::vector<std::uint8_t>{1}, kKey), DataError);
  EXPECT_THROW(SafetyUtils::Decrypt(odd, kKey), DataError);
  EXPECT_THROW(SafetyUtils::Decrypt(tail, kKey), DataError);
  // This key has the accepted length, so the failure has to come from the deciphered data, not
  // from the key check.
  EXPECT_THROW(SafetyUtils::Decrypt(cipher, "Zz9Zz9Zz"), DataError);
  // In turn: an incomplete group, padding before data, a character outside the alphabet, too much
  // padding, and data after the padding.
  for (const char* text : {"Y", "YW=I", "YWI*", "Y===", "YWI=YWI="})
    EXPECT_THROW(SafetyUtils::FromBase64(text), DataError) << text;
}

// The packed format is plain AES-128-CBC after the byte exchange: the
// command-line tool of the crypto library reads and writes it.
class SafetyUtilsInteropTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so machines without the command don't
  // report failures.
  void SetUp() override {
    if (ContentTest::Run("openssl version").status != 0) GTEST_SKIP() << "no openssl command";
  }
  std::string Openssl(const std::string& direction, const fs::path& in, const fs::path& out) {
    // The same 16 bytes serve as key and as initialization vector. Passing them raw keeps openssl
    // from deriving a key from a password and writing a salt header.
    const std::string key = Hex(SafetyUtils::KeyBytes(kKey));
    return "openssl enc " + direction + " -aes-128-cbc -K " + key + " -iv " + key + " -in '" + in.string() +
           "' -out '" + out.string() + "'";
  }
  TempDir dir;
};

TEST_F(SafetyUtilsInteropTest, PackedFileDeciphersWithOpenssl) {
  const std::string text = ReadFile(Fixtures() + "/assets/Lorvane/Levels/English/Normal/Level.csv");
  const auto packed = ContentTest::Run(std::string(LORVANE_CONTENT_TOOL) + " pack '" + Fixtures() + "/assets' '" +
                          dir.path().string() + "/out'");
  ASSERT_EQ(packed.status, 0) << packed.output;
  std::string bytes = ReadFile(dir / "out/Lorvane/Levels/English/Normal/Level");
  // The exchange must be undone before openssl reads the file, since it changes a byte in the
  // first and in the last cipher block.
  Exchange(bytes);
  WriteFile(dir / "swapped", bytes);
  const auto result = ContentTest::Run(Openssl("-d", dir / "swapped", dir / "plain"));
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(ReadFile(dir / "plain"), text);
}

TEST_F(SafetyUtilsInteropTest, OpensslFileReadsBack) {
  const std::string text = "Level,Text,Answer,Key\n1,Riddle?,EGG,GGEX\n";
  WriteFile(dir / "plain", text);
  const auto result = ContentTest::Run(Openssl("-e", dir / "plain", dir / "cipher"));
  ASSERT_EQ(result.status, 0) << result.output;
  std::string bytes = ReadFile(dir / "cipher");
  Exchange(bytes);
  const auto plain = SafetyUtils::Decrypt(Bytes(bytes), kKey);
  EXPECT_EQ(std::string(plain.begin(), plain.end()), text);
}

TEST(TextEncodingTest, ValidatesAndCleansUtf8) {
  using Lorvane::Core::TextEncoding;
  EXPECT_TRUE(TextEncoding::IsValidUtf8("plain ascii, é, ไทย, 😀"));
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80", "abc\xE2\x82", "\x80"})
    EXPECT_FALSE(TextEncoding::IsValidUtf8(bad)) << bad;
  // The stray byte becomes U+FFFD, three bytes in UTF-8. The literal is split because "b" would
  // otherwise be read as another hex digit of the escape.
  EXPECT_EQ(TextEncoding::Sanitize("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(TextEncoding::Characters("aé😀"), (std::vector<std::string>{"a", "é", "😀"}));
  EXPECT_EQ(TextEncoding::Length("aé😀"), 3u);
  // U+1F600 lies above U+FFFF and takes a surrogate pair, D83D DE00, each half written low byte
  // first.
  EXPECT_EQ(Hex(TextEncoding::ToUtf16LE("é😀")), "e9003dd800de");
}

}  // namespace
