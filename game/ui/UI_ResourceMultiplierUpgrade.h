#pragma once
// The card of a multiplier upgrade: what it raises and by how much ("Wood per swing ×1.2 → ×1.3"),
// its price, a buy button, and two images tinted by whether it can be bought right now.
#include <string>

#include "engine/core/Math.h"
#include "game/ui/UI_Upgrade.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Hatchvale {

class ResourceMultiplierUpgrade;
class UI_Button;

class UI_ResourceMultiplierUpgrade : public UI_Upgrade {
public:
    void Update() override;
    void Initialize(Upgrade* upgrade) override;
    void UpdateTexts();

    // The card's title: what the upgrade raises, kind + " per swing".
    static std::string Effect(const std::string& kind) { return kind + " per swing"; }
    // Under it, by how much: "×" + current + " → ×" + next, both with one decimal.
    static std::string Description(float current, float next);

    const ResourceMultiplierUpgrade* Shown() const { return _upgrade; }
    UI_Button* BuyButton() const { return _buy; }

    // Authored.
    void SetTexts(engine::Text* cost, engine::Text* description) {
        _cost = cost;
        _description = description;
    }
    void SetBuy(UI_Button* buy) { _buy = buy; }
    // Optional: the upgraded kind's name and icon, and the icon of what is paid.
    void SetTitle(engine::Text* title) { _title = title; }
    void SetIcons(engine::Image* upgraded, engine::Image* paid) {
        _upgradedIcon = upgraded;
        _paidIcon = paid;
    }
    void SetImages(engine::Image* foreground, engine::Image* background) {
        _foreground = foreground;
        _background = background;
    }
    void SetActivateColors(engine::Rgba fore, engine::Rgba back) {
        _activateFore = fore;
        _activateBack = back;
    }
    void SetDeactivateColors(engine::Rgba fore, engine::Rgba back) {
        _deactivateFore = fore;
        _deactivateBack = back;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy();

    engine::Text* _cost = nullptr;
    engine::Text* _description = nullptr;
    UI_Button* _buy = nullptr;
    engine::Text* _title = nullptr;
    engine::Image* _upgradedIcon = nullptr;
    engine::Image* _paidIcon = nullptr;
    engine::Image* _foreground = nullptr;
    engine::Image* _background = nullptr;
    engine::Rgba _activateFore{1, 1, 1, 1};
    engine::Rgba _activateBack{1, 1, 1, 1};
    engine::Rgba _deactivateFore{0.5f, 0.5f, 0.5f, 1};
    engine::Rgba _deactivateBack{0.5f, 0.5f, 0.5f, 1};
    ResourceMultiplierUpgrade* _upgrade = nullptr;
};

}  // namespace Hatchvale
