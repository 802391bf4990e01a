/*
 * Runs an endless routine that waits a random time, then fires the idle or play trigger on the
 * object's Animator.
 */
#include "framework/views/ZooPlay.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

void ZooPlay::Start() {
    ani = gameObject()->GetComponent<eng::Animator>();
    StartRoutine(Loop(), "ZooPlay.Loop");
}

eng::Routine ZooPlay::Loop() {
    auto& random = eng::Runtime::Current().random();
    for (;;) {
        co_await eng::WaitSeconds{random.Range(3.0f, 5.0f)};
        int roll = random.Range(0, 100);
        // A roll of exactly 50 still means idle.
        if (ani) ani->SetTrigger(roll <= 50 ? "idle" : "play");
    }
}
