#pragma once

namespace cinder::hero {

/// The wait between two shots. It is ready from its first `run` on; clear `ready` to start the wait.
struct Cooldown {
    void run(float dt, float length) {
        if (!ready)
            timer -= dt;
        if (timer <= 0) {
            ready = true;
            timer = length;
        }
    }

    bool ready = false;
    float timer = 0;
};

} // namespace cinder::hero
