/*
 * Runs the platform's field codec on JSON that belongs to no document. Each call builds its own
 * short-lived read context, which answers the codec's callbacks and tracks the path into the
 * value.
 */
#include "game/framework/json_field_reader.h"

#include <functional>
#include <vector>

#include "platform/core/field_context.h"

namespace {

class PlainReadContext final : public platform::ReadContext {
public:
    explicit PlainReadContext(std::string_view name) : name_(name) {}

    void resolveLocal(std::int64_t, std::function<void(platform::Object*)>) override {}
    platform::Object* loadAsset(std::string_view, const std::type_info&) override { return nullptr; }
    std::string place() const override {
        // Index parts join without a dot: name "cfg" with parts "items" and "[2]" gives
        // "cfg.items[2]".
        std::string text = name_;
        for (const std::string& part : parts_) text += (part.starts_with('[') ? "" : ".") + part;
        return text;
    }
    void enter(std::string_view part) override { parts_.emplace_back(part); }
    void leave() override {
        if (!parts_.empty()) parts_.pop_back();
    }
    void warnUnknown(std::string_view) override {}

private:
    std::string name_;
    std::vector<std::string> parts_;
};

}  // namespace

void JsonFieldReader::FillRecord(const std::type_info& type, void* record, const platform::Json& json,
                                 std::string_view name) {
    PlainReadContext context(name);
    platform::detail::ReadRecord(type, record, json, context);
}

void JsonFieldReader::WriteField(const platform::FieldInfo& field, void* owner, const platform::Json& value,
                                 std::string_view name) {
    PlainReadContext context(name);
    // Entered by hand because the field is read directly; place() then gives name.field. The
    // context dies with the call, so no leave() is needed.
    context.enter(field.name);
    field.read(owner, value, context);
}
