/*
 * Checks the save cipher piece by piece: pass phrase to key, text to IV, AES-256-CBC with padding,
 * and Base64 in both directions. Fixed vectors pin the whole chain from plain text to Base64 and
 * back, while a second encoder checks Base64 alone over many lengths. The remaining tests feed in
 * malformed input, where a bad save text must raise SaveFormatError and an IV of the wrong length
 * std::invalid_argument.
 */
#include "persistence/SaveCipher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

namespace persistence {
namespace {

std::string Hex(const CipherKey& key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (auto byte : key) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

// Expected values come from independent tools (Python's hashlib, the openssl
// command), not from this code.
TEST(SaveCipher, KeyIsRepeatedSha1OfThePassPhrase) {
  EXPECT_EQ(Hex(DeriveKey("abcdefghijklmnopqrstu")),
            "564ea6527f651963c943ce0c2198868d373b2fbb8253318564532a18af0b674a");
  EXPECT_EQ(Hex(DeriveKey("xlb85kapedolk9uwlgb4n")),
            "2f543d9dac8ed546f80d927a21b96d0b445b958f3b2f9fd32639345ad59418a9");
}

TEST(SaveCipher, EnciphersAsAes256CbcWithPkcs7AndBase64) {
  const CipherKey key = DeriveKey("abcdefghijklmnopqrstu");
  const CipherIv iv = IvFromString("0123456789abcdef");
  // Padding adds 1 to 16 bytes: 15 characters fill one block and give 24 Base64 characters, while
  // 16 characters become two blocks, 32 bytes, and give 44. Even the empty text becomes one block.
  const struct {
    std::string plain;
    std::string base64;
  } cases[] = {
      {"", "Q59zI5uIgxcJXXGZ3aZO1Q=="},
      {"a", "2anwK5MBr/DViuU4eIgrlg=="},
      {"0123456789abcde", "9tPsAEZEQe26gU9oARjiUQ=="},
      {"0123456789abcdef", "9Vra74lV8CP9Os9Jg8C/H1vldIHOF0cBUAn7mZGpvXw="},  // a whole padding block
      {"{\"ULv\":1,\"UN\":\"\xC3\xA9\"}", "XR2mwbjGO2kXvIr5mWL3gYKRxbHzOZBRHK2un4/9Bk4="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Base64Encode(Encrypt(c.plain, key, iv)), c.base64);
    EXPECT_EQ(Decrypt(Base64Decode(c.base64), key, iv), c.plain);
  }
}

// The game's own encoder writes what OpenSSL's writes, byte for byte, at every
// length (each padding case) and for every byte value.
TEST(SaveCipher, Base64IsOpenSslsEncodingByteForByte) {
  std::mt19937 random(7);
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // The lengths 256, 257 and 258 leave remainders 1, 2 and 0 when divided by 3, so the full byte
  // range meets two, one and no padding signs.
  std::vector<std::string> inputs{all, all + all.substr(0, 1), all + all.substr(0, 2)};
  for (std::size_t length = 0; length < 100; ++length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(random() & 0xFF);
    inputs.push_back(bytes);
  }
  for (const std::string& bytes : inputs) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte; its result does not count
    // that NUL, so the resize drops it. For 256 bytes that is 345 reserved and 344 kept.
    std::string expected(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    expected.resize(static_cast<std::size_t>(written));
    // The text already in the string must survive, because AppendBase64 adds to its output and
    // does not replace it.
    std::string encoded = "kept:";
    CipherSession::AppendBase64(bytes, encoded);
    EXPECT_EQ(encoded, "kept:" + expected) << bytes.size() << " bytes";
    EXPECT_EQ(Base64Decode(expected), bytes);
  }
}

TEST(SaveCipher, Base64DecodingIgnoresWhiteSpaceOnly) {
  EXPECT_EQ(Base64Decode("aGVs\nbG8=\n"), "hello");
  EXPECT_EQ(Base64Decode(" aGVsbG8h\r\n"), "hello!");
  EXPECT_EQ(Base64Decode("aGk="), "hi");
  EXPECT_EQ(Base64Decode("aA=="), "h");
  EXPECT_EQ(Base64Decode(""), "");
}

TEST(SaveCipher, Base64DecodingRefusesMalformedText) {
  for (const char* text : {"aGVsbG8", "aGVsbG8*", "aG=sbG8=", "a===", "====", "aGVsbG8=aGk=", "aGk-", "aGk_"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Base64Decode(text), SaveFormatError);
  }
}

TEST(SaveCipher, DecipheringRefusesBadPaddingAndPartialBlocks) {
  const CipherKey key = DeriveKey("abcdefghijklmnopqrstu");
  const CipherIv iv = IvFromString("0123456789abcdef");
  std::string cipher = Encrypt("some save text", key, iv);
  EXPECT_THROW(Decrypt(cipher.substr(0, 15), key, iv), SaveFormatError);
  EXPECT_THROW(Decrypt("", key, iv), SaveFormatError);
  // Deciphered with another key, the padding bytes are noise.
  const CipherKey other = DeriveKey("zzzzzzzzzzzzzzzzzzzzz");
  // Key, IV and text are fixed, so this outcome is the same on each run; with random keys, about
  // one wrong key in 256 would leave padding that looks valid.
  EXPECT_THROW(Decrypt(cipher, other, iv), SaveFormatError);
}

TEST(SaveCipher, IvMustBeSixteenBytes) {
  EXPECT_THROW(IvFromString("short"), std::invalid_argument);
  EXPECT_THROW(IvFromString("0123456789abcdef0"), std::invalid_argument);
}

}  // namespace
}  // namespace persistence
