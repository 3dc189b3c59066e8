#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_field.hpp"
#include "frontend/frontend_kinds.hpp"
#include "services/clipboard.hpp"

namespace cinder::frontend {
namespace {

/// Puts what a text field holds on the clipboard: the field of `copy`, or the one of its fields that is shown, where
/// it has one for each language.
class Copytexts : public Component {
public:
    static void describe(Kind<Copytexts>& kind) {
        kind.field("copy", &Copytexts::copy).handler("CopyToClipboard", &Copytexts::copyToClipboard);
    }

private:
    void copyToClipboard() {
        for (TextField* field : copy->findAllWithin<TextField>())
            if (field->object().shown())
                return world().get<Clipboard>().copy(field->text());
    }

    Ref<Object> copy;
};

} // namespace

void addCopyText(Kinds& kinds) {
    kinds.add<Copytexts>("Copytexts");
}

} // namespace cinder::frontend
