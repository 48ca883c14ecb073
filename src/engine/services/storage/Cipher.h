#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pundo {

// Authenticated encryption under one secret key.
class Cipher {
public:
    static std::string NewKey();

    // Nothing when the bytes are not a key.
    static std::optional<Cipher> FromKey(std::string key);

    std::string Encrypt(std::string_view plain) const;

    // Nothing when the text was changed or was made with another key.
    std::optional<std::string> Decrypt(std::string_view sealed) const;

private:
    explicit Cipher(std::string key) : key(std::move(key)) {}

    std::string key;
};

// Unguessable hexadecimal digits. They do not come from the game's seeded random source.
std::string RandomIdentifier();

// Hexadecimal digits that stand for any text, and are safe in a file name.
std::string Fingerprint(std::string_view text);

}  // namespace pundo
