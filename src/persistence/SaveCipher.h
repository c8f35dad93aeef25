#pragma once

// The save file's cipher: AES-256-CBC with PKCS#7 padding, a key derived from
// the pass phrase by repeated SHA-1, and standard Base64 with padding. Every
// install uses the same pass phrase and vector so that any install reads any
// other's text: this is obfuscation, not protection.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace persistence {

// A save text that cannot be read back: bad Base64, bad padding, bad JSON, a
// value of the wrong kind.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using CipherKey = std::array<std::uint8_t, 32>;
using CipherIv = std::array<std::uint8_t, 16>;

// H1 = SHA-1(phrase), H(k+1) = SHA-1(Hk) up to H99; bytes 0-19 are SHA-1(H99),
// bytes 20-31 the first 12 bytes of SHA-1("1" followed by H99).
CipherKey DeriveKey(std::string_view passPhrase);

// The 16 bytes of the IV string; throws std::invalid_argument for another length.
CipherIv IvFromString(std::string_view ivText);

std::string Base64Encode(std::string_view bytes);
// Ignores white space; throws SaveFormatError on any other character outside
// the alphabet, misplaced padding or a length that is not a multiple of four.
std::string Base64Decode(std::string_view text);

std::string Encrypt(std::string_view plain, const CipherKey& key, const CipherIv& iv);

// The save path's cipher, made once: the cipher fetched and its context
// allocated in the constructor, and every buffer handed in reused, so a save
// after every change costs no set-up and, once the sizes settle, no
// allocation. One per thread.
class CipherSession {
 public:
  CipherSession(const CipherKey& key, const CipherIv& iv);
  ~CipherSession();
  CipherSession(const CipherSession&) = delete;
  CipherSession& operator=(const CipherSession&) = delete;

  // `out` becomes the cipher text of `plain`.
  void Encrypt(std::string_view plain, std::string& out);
  // Appends the Base64 text of `bytes` to `out`.
  static void AppendBase64(std::string_view bytes, std::string& out);

 private:
  struct Handles;
  Handles* handles_;
  CipherKey key_;
  CipherIv iv_;
};
// Throws SaveFormatError when the cipher text is not whole blocks or its
// padding is wrong.
std::string Decrypt(std::string_view cipher, const CipherKey& key, const CipherIv& iv);

}  // namespace persistence
