/*
 * Seals and opens text with libsodium's secretbox, and derives hexadecimal names from its generic
 * hash. A sealed text is the nonce, then the authentication code and the encrypted bytes, so
 * Decrypt needs nothing but that text and the key. A Cipher comes from FromKey, which starts the
 * library and checks the key's size.
 */
#include "engine/services/storage/Cipher.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace pundo {

namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of authentication code: 5 plain bytes become 45, and an empty text
// becomes 40.
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

void RequireSodium() {
    // Repeated calls are harmless, since sodium_init returns 1 when the library is already
    // running.
    if (sodium_init() < 0) throw std::runtime_error("The encryption library cannot start");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Cipher::NewKey() {
    RequireSodium();
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(WritableBytes(key));
    return key;
}

std::optional<Cipher> Cipher::FromKey(std::string key) {
    RequireSodium();
    if (key.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return Cipher(std::move(key));
}

std::string Cipher::Encrypt(std::string_view plain) const {
    std::string sealed(kOverhead + plain.size(), '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // A nonce must not repeat under one key, so each call draws a new one and equal texts seal
    // differently.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, Bytes(plain), plain.size(), nonce, Bytes(key));
    return sealed;
}

std::optional<std::string> Cipher::Decrypt(std::string_view sealed) const {
    // Without this check the size subtraction below would wrap around for a short text.
    if (sealed.size() < kOverhead) return std::nullopt;
    const std::string_view box = sealed.substr(kNonceSize);
    std::string plain(sealed.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(WritableBytes(plain), Bytes(box), box.size(), Bytes(sealed), Bytes(key)) != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string RandomIdentifier() {
    return Fingerprint(Cipher::NewKey());
}

std::string Fingerprint(std::string_view text) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
    crypto_generichash(hash.data(), hash.size(), Bytes(text), text.size(), nullptr, 0);
    // Two digits for each byte keep the length fixed at 32: 5 is written as "05".
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace pundo
