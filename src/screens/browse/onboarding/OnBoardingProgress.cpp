/*
 * Builds a row of dots from a template and highlights one of them; CreateItems must run before
 * SetItemActive has anything to mark.
 */
#include "screens/browse/onboarding/OnBoardingProgress.h"

#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float DOT_PITCH = 40;
constexpr float DOT_HEIGHT = 5;
constexpr float ACTIVE_DOT_HEIGHT = 10;

} // namespace

void OnBoardingProgress::CreateItems(int aCount) {
    Dispose();
    for (int i = 0; i < aCount; ++i)
        _Items.emplace_back(Scene::Instantiate<ImageElement>(_ItemTemplate, Object()))
            ->SetAnchoredX(DOT_PITCH * static_cast<float>(i));
}

// With index 1 of three, the middle dot turns opaque and 10 high, the others half transparent and
// 5 high. An index outside the row, such as -1, highlights none.
void OnBoardingProgress::SetItemActive(int aIndex) {
    for (int i = 0; ImageElement * dot : _Items) {
        const bool isActive = i++ == aIndex;
        dot->SetColor(QColor::fromRgbF(1, 1, 1, isActive ? 1 : 0.5f));
        dot->SetSizeDelta({dot->SizeDelta().x, isActive ? ACTIVE_DOT_HEIGHT : DOT_HEIGHT});
    }
}

void OnBoardingProgress::Dispose() {
    for (ImageElement* dot : std::exchange(_Items, {}))
        dot->Destroy();
}

} // namespace Orvex::Bikes::View::Components
