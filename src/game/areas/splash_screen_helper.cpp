/*
 * Waits for the sceneLoaded signal to name the awaited scene, then runs a coroutine that fades the
 * canvas group and destroys the object.
 */
#include "game/areas/splash_screen_helper.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace game {

void SplashScreenHelper::Start() {
    sceneLoaded_ = world().sceneLoaded().Subscribe(
        [this](const engine::Scene& scene) {
            if (scene.name() != sceneToWaitFor) return;
            // One fade is enough; loading the same scene again must not start another.
            sceneLoaded_.Disconnect();
            StartCoroutine(FadeOut());
        },
        this);
    // Without this the object would go with its own scene, before the awaited one arrives.
    world().DontDestroyOnLoad(&gameObject());
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    for (engine::GameObject* picture : {IOSObjectIPad.get(), IOSObjectIPhone.get(), AndroidObject.get()})
        if (picture) picture->SetActive(false);
    // The desktop shows the phone's picture.
    if (AndroidObject) AndroidObject->SetActive(true);
}

void SplashScreenHelper::OnDestroy() {
    sceneLoaded_.Disconnect();
}

engine::Routine SplashScreenHelper::FadeOut() {
    float t = 0;
    // With a fadeTime of 0.6, alpha is 0.75 after 0.15 seconds. A fadeTime of zero skips the loop,
    // and with it the division.
    while (t < fadeTime) {
        co_await engine::EndOfFrame();
        t += world().time().deltaTime;
        if (canvasGroup) canvasGroup->SetAlpha(1 - t / fadeTime);
    }
    world().Destroy(&gameObject());
}

}  // namespace game
