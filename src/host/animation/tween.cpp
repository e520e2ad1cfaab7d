/*
 * Moves single coordinates of objects towards a target over time. The static calls add or drop
 * entries in a per-run service, which steps them all in its own phase and drops those that are
 * done.
 */
#include "host/animation/tween.h"

#include "host/objects/time.h"
#include "host/objects/world.h"

namespace host {
namespace {

struct Move {
    Ref<Object> object;
    int axis;
    float from, to, seconds;
    float elapsed = 0;
};

class Tweens : public Service {
public:
    void Start(Object& object, int axis, float to, float seconds) {
        // Two moves of one coordinate would overwrite each other in each run.
        std::erase_if(moves, [&](const Move& move) { return move.object == &object && move.axis == axis; });
        moves.push_back({&object, axis, object.LocalPosition()[axis], to, seconds});
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        for (Move& move : moves) {
            if (!move.object) continue;
            move.elapsed += Time::Delta();
            // Exactly 0 at the end, which lands on `to` and avoids dividing by a duration of 0.
            const float left = move.elapsed < move.seconds ? 1 - move.elapsed / move.seconds : 0;
            Vec3 position = move.object->LocalPosition();
            // From 0 to 10 in 2 seconds, `left` is 0.5 after 1 second, and the position is already
            // 7.5.
            position[move.axis] = move.to + (move.from - move.to) * left * left;
            move.object->SetLocalPosition(position);
        }
        std::erase_if(moves, [](const Move& move) { return !move.object || move.elapsed >= move.seconds; });
    }

    std::vector<Move> moves;
};

}  // namespace

void Tween::MoveLocalX(Object& object, float to, float seconds) { PerRun<Tweens>().Start(object, 0, to, seconds); }

void Tween::MoveLocalY(Object& object, float to, float seconds) { PerRun<Tweens>().Start(object, 1, to, seconds); }

void Tween::Stop(const Object& object) {
    std::erase_if(PerRun<Tweens>().moves, [&](const Move& move) { return move.object == &object; });
}

}  // namespace host
