#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an `enum class`, taken from the compiler, so that no enum is listed twice.
namespace pundo {

struct EnumInfo {
    struct Entry {
        std::string name;
        int value;
    };
    std::string name;
    std::vector<Entry> entries;  // in rising value

    std::optional<int> ValueOf(std::string_view entryName) const;
    // The number itself when it has no name.
    std::string NameOf(int value) const;
};

// Names are found for the values -1 to 126, and for 999. Specialise this for an enum that has others, in rising order.
template <class E>
struct EnumCandidates {
    template <int... index>
    static auto Shift(std::integer_sequence<int, index...>) -> std::integer_sequence<int, -1, index..., 999>;
    using Values = decltype(Shift(std::make_integer_sequence<int, 127>{}));
};

namespace detail {
EnumInfo ParseEnum(std::string_view signature, std::initializer_list<int> values);

template <auto... value>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... value>
EnumInfo ProbeEnum(std::integer_sequence<int, value...>) {
    return ParseEnum(EnumSignature<static_cast<E>(value)...>(), {value...});
}
}  // namespace detail

template <class E>
const EnumInfo& EnumInfoOf() {
    static_assert(sizeof(E) == sizeof(int) && !std::is_convertible_v<E, int>, "use an int-sized enum class");
    static const EnumInfo info = detail::ProbeEnum<E>(typename EnumCandidates<E>::Values{});
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumInfoOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : EnumInfoOf<E>().entries) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace pundo
