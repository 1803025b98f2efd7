// A command is a row: its code, when it is enabled and what it does. The host, the menus, the toolbars and the keys
// all go through these rows.
#pragma once

#include <span>

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
// What a command works on. The designer has a tree, and something in it is selected.
struct ActionContext
{
    explicit ActionContext(CDesignerWnd& designer)
        : Designer(designer),
          Controller(designer.Controller()),
          Selection(Controller.Design().Selection()),
          Report(*designer.Report())
    {
    }

    // For a caller that knows the class from the selection's kind.
    template <typename T>
    T& First() const
    {
        return static_cast<T&>(*Selection.First());
    }

    CDesignerWnd& Designer;
    CDesignerController& Controller;
    CSelectionList& Selection;
    CDSReport& Report;
};

using ActionRule = bool (*)(const ActionContext&);
using ActionHandler = void (*)(const ActionContext&);

struct Action
{
    QVDesignerAction Code;
    ActionRule IsEnabled;
    ActionHandler Run; // The host's events wait until it has returned.
};

// The table, family by family.
std::span<const Action> GetEditActions();
std::span<const Action> GetReportActions();
std::span<const Action> GetArrangeActions();
std::span<const Action> GetFormatActions();
std::span<const Action> GetFreeGridActions();

// The rules that several families are made of.
template <ActionRule... Rules>
bool AllOf(const ActionContext& context)
{
    return (Rules(context) && ...);
}

template <QVSelectionObjectType... Kinds>
bool Selected(const ActionContext& context)
{
    return ((context.Selection.Kind() == Kinds) || ...);
}

template <QVDesignerOption Option>
bool Allowed(const ActionContext& context)
{
    return context.Designer.Settings().HasOption(Option);
}

inline bool Always(const ActionContext&)
{
    return true;
}

// The user may change more than the layout.
inline bool Editable(const ActionContext& context)
{
    return !context.Designer.Settings().OnlyLayout;
}

inline constexpr ActionRule MayDelete = AllOf<Editable, Allowed<qvdoCanDeleteObject>>;

inline bool HasDetailGrid(const ActionContext& context)
{
    return context.Report.DetailGrid() != nullptr;
}

// The selected recordset, or that of the selected field.
CDSRecordset& SelectedRecordset(const ActionContext& context);

// Adds everything of the selection's kind that belongs with it, or else everything in the selected container.
void SelectAll(const ActionContext& context);
}
