/*
 * Turns text into AES-256-CBC cipher text and Base64 and back, using OpenSSL's EVP functions.
 * DeriveKey and IvFromString prepare the key and the IV that both directions must share. The free
 * functions Encrypt and Decrypt set up a context for each call, while CipherSession keeps its
 * cipher and context for repeated use. Input that cannot be read raises SaveFormatError; a failure
 * of the library itself mostly raises std::runtime_error.
 */
#include "persistence/SaveCipher.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace persistence {
namespace {

using Sha1 = std::array<std::uint8_t, 20>;

Sha1 Sha1Of(const void* data, size_t size) {
  Sha1 digest{};
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest.data(), &length, EVP_sha1(), nullptr) != 1 || length != digest.size()) {
    throw std::runtime_error("SHA-1 failed");
  }
  return digest;
}

// Lets unique_ptr release the context on every way out, including the throws between set-up and
// the last step.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("cannot create a cipher context");
  return context;
}

// The 6-bit value of a Base64 character, or -1 for any other. '=' gives -1 too, so the caller must
// leave the padding out.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsBase64Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// The pass phrase is hashed once and the result 98 times more. The first 20 key bytes are the hash
// of that result; the other 12 come from hashing it again with a character in front, which makes
// 32. Changing a count or the order gives a different key, and existing saves could no longer be
// deciphered.
CipherKey DeriveKey(std::string_view passPhrase) {
  Sha1 hash = Sha1Of(passPhrase.data(), passPhrase.size());
  for (int round = 2; round <= 99; ++round) hash = Sha1Of(hash.data(), hash.size());
  const Sha1 first = Sha1Of(hash.data(), hash.size());
  std::array<std::uint8_t, 21> prefixed{};
  // The character '1', byte 0x31, and not the number 1.
  prefixed[0] = '1';
  std::copy(hash.begin(), hash.end(), prefixed.begin() + 1);
  const Sha1 second = Sha1Of(prefixed.data(), prefixed.size());
  CipherKey key{};
  std::copy(first.begin(), first.end(), key.begin());
  std::copy(second.begin(), second.begin() + 12, key.begin() + 20);
  return key;
}

CipherIv IvFromString(std::string_view ivText) {
  CipherIv iv{};
  // The text's bytes are used as they are, so it is neither padded nor cut to fit.
  if (ivText.size() != iv.size()) throw std::invalid_argument("the IV string must be 16 bytes");
  std::copy(ivText.begin(), ivText.end(), iv.begin());
  return iv;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  CipherSession::AppendBase64(bytes, out);
  return out;
}

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two Base64 characters for every 12 bits, so a 3-byte group costs two
// table reads; a save's text is encoded on the game thread every time.
struct Base64Pairs {
  std::array<char, 2 * 4096> chars{};
  constexpr Base64Pairs() {
    for (int i = 0; i < 4096; ++i) {
      // Entry i holds the characters for its upper and lower 6 bits: entry 1 is "AB". The
      // constexpr object below has the table filled at compile time.
      chars[static_cast<size_t>(2 * i)] = kBase64Alphabet[i >> 6];
      chars[static_cast<size_t>(2 * i + 1)] = kBase64Alphabet[i & 63];
    }
  }
};
constexpr Base64Pairs kBase64Pairs;

}  // namespace

// Adds to what `out` already holds. `bytes` must not point into `out`, as the resize may move its
// storage.
void CipherSession::AppendBase64(std::string_view bytes, std::string& out) {
  const size_t start = out.size();
  // Every started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
  out.resize(start + 4 * ((bytes.size() + 2) / 3));
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* to = out.data() + start;
  const char* pairs = kBase64Pairs.chars.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, to += 4) {
    const std::uint32_t group = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    // "Man" is 0x4D616E: the upper 12 bits, 0x4D6, give "TW" and the lower, 0x16E, give "Fu".
    std::memcpy(to, pairs + 2 * (group >> 12), 2);
    std::memcpy(to + 2, pairs + 2 * (group & 0xFFF), 2);
  }
  // One or two bytes left over are filled up with zero bits, and '=' stands for each missing byte:
  // "M" alone becomes "TQ==".
  if (const size_t left = bytes.size() - i; left > 0) {
    const std::uint32_t group = (std::uint32_t{in[i]} << 16) | (left == 2 ? std::uint32_t{in[i + 1]} << 8 : 0);
    to[0] = kBase64Alphabet[group >> 18];
    to[1] = kBase64Alphabet[(group >> 12) & 63];
    to[2] = left == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
    to[3] = '=';
  }
}

std::string Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!IsBase64Space(c)) compact += c;
  }
  if (compact.size() % 4 != 0) throw SaveFormatError("Base64 text length is not a multiple of four");
  size_t padding = 0;
  // The length is a multiple of four here, so a text that is not empty has at least 4 characters
  // and the last but one exists.
  if (!compact.empty() && compact.back() == '=') padding = compact[compact.size() - 2] == '=' ? 2 : 1;
  // Checked for each character before the padding, so an '=' in the middle is refused as well.
  for (size_t i = 0; i < compact.size() - padding; ++i) {
    if (Base64Value(compact[i]) < 0) throw SaveFormatError("Base64 text holds a character outside the alphabet");
  }
  std::string out(compact.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(compact.data()),
                                      static_cast<int>(compact.size()));
  if (decoded < 0) throw SaveFormatError("Base64 text cannot be decoded");
  // EVP_DecodeBlock counts padding as zero bytes and returns 3 for each 4 characters. "TQ==" gives
  // 3, less 2 for the padding, leaving the 1 real byte.
  out.resize(static_cast<size_t>(decoded) - padding);
  return out;
}

std::string Encrypt(std::string_view plain, const CipherKey& key, const CipherIv& iv) {
  auto context = NewContext();
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  // The cipher's padding adds 1 to 16 bytes, so 16 more is enough: a text of 16 bytes becomes 32.
  // The final resize cuts off what was not used.
  std::string out(plain.size() + 16, '\0');
  int length = 0;
  int tail = 0;
  auto* buffer = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_EncryptUpdate(context.get(), buffer, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), buffer + length, &tail) != 1) {
    throw std::runtime_error("enciphering failed");
  }
  out.resize(static_cast<size_t>(length + tail));
  return out;
}

// The two OpenSSL objects a session owns. They are plain pointers, so the constructor and the
// destructor free them by hand.
struct CipherSession::Handles {
  EVP_CIPHER* cipher = nullptr;
  EVP_CIPHER_CTX* context = nullptr;
};

CipherSession::CipherSession(const CipherKey& key, const CipherIv& iv) : handles_(new Handles), key_(key), iv_(iv) {
  handles_->cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  handles_->context = EVP_CIPHER_CTX_new();
  if (handles_->cipher == nullptr || handles_->context == nullptr) {
    // The destructor does not run for an object whose constructor throws, so all is released here.
    // Both free functions accept null, whichever of the two failed.
    EVP_CIPHER_free(handles_->cipher);
    EVP_CIPHER_CTX_free(handles_->context);
    delete handles_;
    throw std::runtime_error("cannot set up the cipher");
  }
}

CipherSession::~CipherSession() {
  EVP_CIPHER_CTX_free(handles_->context);
  EVP_CIPHER_free(handles_->cipher);
  delete handles_;
}

void CipherSession::Encrypt(std::string_view plain, std::string& out) {
  EVP_CIPHER_CTX* context = handles_->context;
  // Setting the key and IV again restarts the context, so no state from the previous text carries
  // over and the same text gives the same bytes. The context changes during the call, so a session
  // must not be used by two threads at once.
  if (EVP_EncryptInit_ex2(context, handles_->cipher, key_.data(), iv_.data(), nullptr) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  // Replaces the contents of `out`, whose storage can serve again from call to call. `plain` must
  // not point into it.
  out.resize(plain.size() + 16);
  int length = 0;
  int tail = 0;
  auto* buffer = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_EncryptUpdate(context, buffer, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context, buffer + length, &tail) != 1) {
    throw std::runtime_error("enciphering failed");
  }
  out.resize(static_cast<size_t>(length + tail));
}

std::string Decrypt(std::string_view cipher, const CipherKey& key, const CipherIv& iv) {
  // Padding makes even an empty text one full block, so empty cipher text cannot come from
  // Encrypt.
  if (cipher.empty() || cipher.size() % 16 != 0) throw SaveFormatError("cipher text is not whole blocks");
  auto context = NewContext();
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
    throw std::runtime_error("cannot start the cipher");
  }
  std::string out(cipher.size() + 16, '\0');
  int length = 0;
  int tail = 0;
  auto* buffer = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_DecryptUpdate(context.get(), buffer, &length, reinterpret_cast<const unsigned char*>(cipher.data()),
                        static_cast<int>(cipher.size())) != 1) {
    throw SaveFormatError("deciphering failed");
  }
  // The last block is held back until here, where its padding is checked and removed. A wrong key
  // or a damaged last block usually shows up at this step.
  if (EVP_DecryptFinal_ex(context.get(), buffer + length, &tail) != 1) {
    throw SaveFormatError("cipher text has bad padding");
  }
  out.resize(static_cast<size_t>(length + tail));
  return out;
}

}  // namespace persistence
