#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_field.hpp"
#include "frontend/frontend_kinds.hpp"
#include "services/clipboard.hpp"

namespace cinder::frontend {
namespace {

/// Puts what a text field holds on the clipboard.
class Copytexts : public Component {
public:
    static void describe(Kind<Copytexts>& kind) {
        kind.field("copy", &Copytexts::copy).handler("CopyToClipboard", &Copytexts::copyToClipboard);
    }

private:
    void copyToClipboard() { world().get<Clipboard>().copy(copy->text()); }

    Ref<TextField> copy;
};

} // namespace

void addCopyText(Kinds& kinds) {
    kinds.add<Copytexts>("Copytexts");
}

} // namespace cinder::frontend
