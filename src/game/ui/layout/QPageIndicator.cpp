/*
 * Keeps one image per dot in a list whose position is the page number. Awake must run before
 * SetCount, because it puts the template icon at position 0 and SetCount makes copies only for
 * positions past the list's end. The list never shrinks: surplus dots are hidden.
 */
#include "game/ui/layout/QPageIndicator.h"

#include "engine/gui/LinearLayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

void QPageIndicator::Awake() {
    QComponentBase::Awake();
    if (auto* layout = Owner().GetComponent<engine::HorizontalLayoutGroup>())
        layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    if (_icon) {
        _iconList.push_back(_icon);
        Show(0, _disableSprite);
    }
}

void QPageIndicator::Show(int index, const engine::SpriteName& sprite) {
    // An index without a dot is ignored, so SetIndex with one leaves no dot lit.
    if (index < 0 || index >= static_cast<int>(_iconList.size())) return;
    engine::UiImage* dot = _iconList[static_cast<std::size_t>(index)].Get();
    if (!dot) return;
    dot->SetSprite(engine::SpriteLookup::Find(sprite.name));
}

void QPageIndicator::SetCount(int count) {
    _count = count;
    // Dots beyond the count hide, the others show again (a row that shrank and grows back reuses
    // its dots); missing ones are copies of the first.
    const int have = static_cast<int>(_iconList.size());
    // With five dots, a count of 3 hides the last two; a later count of 7 shows all five and adds
    // two.
    for (int i = 0; i < have; ++i) {
        if (engine::UiImage* dot = _iconList[static_cast<std::size_t>(i)].Get())
            dot->Owner().SetActive(i < count);
    }
    engine::UiImage* first = _icon.Get();
    if (!first) return;
    for (int i = have; i < count; ++i) {
        engine::GameObject& copy = engine::Instantiate(first->Owner(), &Owner());
        // The first dot may be hidden by an earlier count of 0, so its copy is activated
        // explicitly.
        copy.SetActive(true);
        _iconList.emplace_back(copy.GetComponent<engine::UiImage>());
        Show(i, _disableSprite);
    }
}

void QPageIndicator::SetIndex(int index) {
    // The old dot goes out first, so choosing the same page again still ends with it lit.
    Show(_index, _disableSprite);
    _index = index;
    Show(_index, _enableSprite);
}

POMVALE_COMPONENT(QPageIndicator, "QPageIndicator", QComponentBase)
