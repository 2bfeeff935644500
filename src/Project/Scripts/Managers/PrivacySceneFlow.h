#pragma once

namespace Project {

// How the consent step goes on to build scene 1 in this game: the game continues (a reopened
// dialog may close over a paused game) and the scene loader takes it there.
class PrivacySceneFlow {
public:
    // Load hook before the first scene.
    static void Initialize();
    static void LoadNextScene();
};

} // namespace Project
