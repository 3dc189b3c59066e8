#include "engine/prefs/prefs.hpp"
#include "engine/scene/kind.hpp"
#include "frontend/frontend_kinds.hpp"

namespace cinder::frontend {
namespace {

/// Shows its note once in a run, when the player's progress cannot reach the save: it is kept only until the game ends.
/// It waits until what covers the menu at first has gone.
class SaveNotice : public Component {
public:
    static void describe(Kind<SaveNotice>& kind) {
        kind.field("note", &SaveNotice::note).field("after", &SaveNotice::cover);
    }

    void frame(float) override {
        if (!cover->active() && world().get<Prefs>().tellOfFailure())
            note->show();
    }

private:
    Ref<Object> note, cover;
};

} // namespace

void addSaveNotice(Kinds& kinds) {
    kinds.add<SaveNotice>("SaveNotice");
}

} // namespace cinder::frontend
