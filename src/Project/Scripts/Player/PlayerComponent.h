#pragma once

namespace Project {

class PlayerController;

// A part of the player that the player controller owns and forwards the engine's calls to.
class PlayerComponent {
public:
    virtual ~PlayerComponent() = default;

    PlayerController* GetPlayerController() const { return playerController; }

    // Stores the owner, then runs OnInitialize.
    void Initialize(PlayerController* owner) {
        playerController = owner;
        OnInitialize();
    }

    virtual void OnInitialize() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}

protected:
    // The owner holds its parts by value, so the pointer lives exactly as long as the part.
    PlayerController* playerController = nullptr;
};

} // namespace Project
