/*
 * Draws the mouse-hole tabs and applies the chosen one to a touched cell. DrawGui stores the
 * clicked tab in _menuIndex, which OnTouch reads when a cell is touched. The refresh count takes
 * its own path: Load copies it from the map data, DrawGui edits it while the second tab is chosen,
 * and Save writes it back.
 */
#include "game/tools/editor/QEditorMouseMenu.h"

#include <imgui.h>

#include <charconv>
#include <string>

#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/view/QEraseMouseHoleView.h"
#include "game/tools/editor/QEditorEraseMapController.h"

void QEditorMouseMenu::DrawGui(QEditorEraseMapController&) {
    ImGui::BeginGroup();
    for (int i = 0; i < static_cast<int>(MenuTxts.size()); ++i) {
        if (i > 0) ImGui::SameLine();
        if (ImGui::Button(MenuTxts[static_cast<std::size_t>(i)].c_str())) _menuIndex = i;
    }
    if (_menuIndex == 1) {
        ImGui::TextUnformatted("刷新数量:");
        ImGui::SameLine();
        char text[16];
        const std::string count = std::to_string(_mouseRefreshCount);
        // The copy includes the ending zero. The longest int, "-2147483648", needs 12 of the 16
        // bytes.
        std::copy_n(count.c_str(), count.size() + 1, text);
        ImGui::SetNextItemWidth(200.0f);
        if (ImGui::InputText("##mouseCount", text, sizeof text)) {
            int value = 0;
            const std::string typed = text;
            auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
            // Taken only when the whole text is a number that fits an int: "12" sets 12, while "",
            // "12a" and "99999999999" keep the last count.
            if (error == std::errc{} && end == typed.data() + typed.size()) _mouseRefreshCount = value;
        }
    }
    ImGui::EndGroup();
}

void QEditorMouseMenu::OnTouch(QEditorEraseMapController& controller, QCoordinate co) {
    switch (_menuIndex) {
        case 0:
            controller.SetElement(co, QElementName::MOUSE_HOLE, "0", QCellShape::CENTER);
            break;
        case 1: {
            controller.SetElement(co, QElementName::MOUSE_HOLE, "1", QCellShape::CENTER);
            const QEraseElementPtr& hole = controller.eraseMap().GetElement(co, QElementLayer::OBJECT);
            // The hole is looked up after SetElement, so the view is that of the element now in
            // the cell. With no hole, or a view of another type, the refresh is skipped.
            if (auto* view = hole ? dynamic_cast<QMatch3::QEraseMouseHoleView*>(hole->view) : nullptr)
                view->Refresh();
            break;
        }
        default: {
            const QEraseElementPtr& hole = controller.eraseMap().GetElement(co, QElementLayer::OBJECT);
            if (!hole || hole->group() != QElementGroup::MOUSE_HOLE) return;
            // A hole with a mouse takes two touches to clear: the first turns "1" into "0", the
            // second removes the hole.
            if (hole->param() == "1")
                controller.SetElement(co, QElementName::MOUSE_HOLE, "0", QCellShape::CENTER);
            else
                controller.RemoveElement(QElementLayer::OBJECT, co, QCellShape::CENTER);
        }
    }
}

void QEditorMouseMenu::Load(const QEraseMapData& mapData) { _mouseRefreshCount = mapData.mouseRefreshCount; }

void QEditorMouseMenu::Save(QEraseMapData& mapData) const { mapData.mouseRefreshCount = _mouseRefreshCount; }
