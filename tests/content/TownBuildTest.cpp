/*
 * Turns a built object tree into text, so that two builds of the same scene can be compared as
 * strings. Object walks the tree, Fields goes through the described fields of a component or
 * record, and Value writes one value by its kind, calling Fields or itself again for whatever is
 * nested. All of them append to one shared string, which Of hands out at the end. The test dumps
 * the Town scene twice in one run and expects equal text.
 */
#include <fmt/format.h>

#include "engine/data/Json.h"
#include "engine/data/loading/ValueReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using Kind = ValueType::Kind;

// Every object of a built tree, each with its components and every field that they hold, as text: references show
// where they lead, shared records their real kind.
class TreeText {
public:
    // Of moves the collected string out, so a TreeText serves for one dump; the test makes a new
    // one for each build.
    std::string Of(const std::vector<Ref<SceneObject>>& roots) {
        for (const Ref<SceneObject>& root : roots) Object(*root);
        return std::move(text);
    }

private:
    // Writes the object first, then its components, then its children, so the text follows the
    // stored order and a swap of siblings shows as a difference.
    void Object(const SceneObject& object) {
        const Vec3 at = object.LocalPosition(), scale = object.LocalScale();
        const Quat rotation = object.LocalRotation();
        text += fmt::format("{} at {} {} {} rotate {} {} {} {} scale {} {} {} active {} tag '{}' layer {}\n",
                            object.Path(), at.x, at.y, at.z, rotation.w, rotation.x, rotation.y, rotation.z, scale.x,
                            scale.y, scale.z, object.IsActiveSelf(), object.Tag(), object.Layer());
        for (const Component* component : object.RawComponents()) {
            text += fmt::format("  {}\n", component->GetType().name);
            // The cast to void yields the address of the complete component, which need not be
            // that of its Component base. The field descriptions of the real type count from
            // there.
            Fields(component->GetType(), dynamic_cast<const void*>(component), "    ");
        }
        for (const SceneObject* child : object.RawChildren()) Object(*child);
    }

    void Fields(const TypeInfo& type, const void* record, const std::string& indent) {
        for (const FieldInfo& field : type.fields) {
            text += indent + field.name + ": ";
            Value(*field.type, field.In(record), indent + "  ");
            text += "\n";
        }
    }

    // Names the target by path and type, since an address would differ from build to build. The
    // target is not walked, so objects that refer to each other cause no endless recursion.
    static std::string Target(const RefBase& reference) {
        const Entity* target = reference.GetEntity();
        return target ? fmt::format("-> {} ({})", target->Path(), ShortTypeName(typeid(*target))) : "-> nothing";
    }

    void Value(const ValueType& type, const void* value, const std::string& indent) {
        switch (type.kind) {
            case Kind::Record: text += "\n"; return Fields(type.record(), value, indent);
            case Kind::List:
            // An optional takes the list's route: an empty one prints [0], a filled one [1] and
            // its value.
            case Kind::Optional: {
                const std::size_t size = type.size(value);
                text += fmt::format("[{}]", size);
                for (std::size_t i = 0; i < size; ++i) {
                    text += "\n" + indent;
                    Value(type.element(), type.at(const_cast<void*>(value), i), indent + "  ");
                }
                return;
            }
            case Kind::Map: {
                const std::size_t size = type.size(value);
                // The doubled braces are fmt's escape for plain ones: a map of two entries prints
                // {2}.
                text += fmt::format("{{{}}}", size);
                for (std::size_t i = 0; i < size; ++i) {
                    text += "\n" + indent;
                    Value(type.key(), type.keyAt(const_cast<void*>(value), i), indent + "  ");
                    text += " = ";
                    Value(type.element(), type.at(const_cast<void*>(value), i), indent + "  ");
                }
                return;
            }
            case Kind::Shared: {
                const std::type_info* realId = nullptr;
                const void* record = type.getShared(value, &realId);
                if (!record) {
                    text += "none";
                    return;
                }
                // realId is set by getShared and read only after the null check. Using the real
                // type also brings in fields that the declared type lacks.
                const TypeInfo& real = RealRecordType(type, *realId);
                text += real.name + "\n";
                return Fields(real, record, indent);
            }
            case Kind::Reference: text += Target(*static_cast<const RefBase*>(value)); return;
            case Kind::Event:
                for (const WiredCall& call : static_cast<const EventBase*>(value)->wired) {
                    // A wired constant is marked as given, without its value; a call without an
                    // operation prints a question mark.
                    text += fmt::format("\n{}{} {}{}", indent, Target(call.target),
                                        call.operation ? call.operation->name : "?", call.constant ? " (given)" : "");
                }
                return;
            case Kind::Custom: text += "(custom)"; return;
            default: text += IsStoredType(type) ? WriteJson(type, value) : "(unwritten)"; return;
        }
    }

    std::string text;
};

// The town is built from its data alike every time, object for object and field for field, also when the files and
// templates it uses have been read and built before in the same run.
TEST_F(AppTest, TheTownIsBuiltAlikeEveryTime) {
    const std::string first = TreeText().Of(BuildScene("Town"));
    // Two empty dumps would be equal as well, so the first must be long before the comparison
    // means anything.
    EXPECT_GT(std::ranges::count(first, '\n'), 10'000);
    EXPECT_NE(first.find("-> "), std::string::npos);
    const std::string second = TreeText().Of(BuildScene("Town"));
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace pundo
