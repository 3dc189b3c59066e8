// The player's account follows the connection: signed in with it, and out without it.

#include "engine/ui/text_field.hpp"
#include "match/helper.hpp"
#include "match/lobby/connector.hpp"
#include "services/sign_in.hpp"

namespace cinder::match {

void Connector::signIn(bool showFailure) {
    SignIn& service = world().get<SignIn>();
    service.activate();
    // With `showFailure` false, a failed attempt leaves the button and the badge as they were.
    service.authenticate(*this, [this, &service, showFailure](bool success) {
        if (success || showFailure)
            showSignedIn(success);
        // The name field is optional, so it is checked before the account's id goes into it.
        if (success && userName)
            userName->setText(service.userId());
    });
}

void Connector::signOut() {
    world().get<SignIn>().signOut();
    showSignedIn(false);
}

// The button and the badge are opposites, so both change together.
void Connector::showSignedIn(bool signedIn) {
    showIfSet(signInButton, !signedIn);
    showIfSet(signedInBadge, signedIn);
}

void Connector::showLeaderboard() {
    world().get<SignIn>().showLeaderboard();
}

} // namespace cinder::match
