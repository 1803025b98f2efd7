// Two lists, between which names move.
#include "designer/inspector/editors/ObjectMultiSelectDialog.h"

#include "resources/dialogs/Inspector.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/QVDialog.h"
#include "support/util/Strings.h"

namespace QVProperty
{
namespace
{
// Lets the user choose objects by name and put them in order. The constructor splits the given
// names at semicolons into the chosen ones and offers the remaining candidates as available.
// OnInitDialog copies both into list boxes, which hold the state from then on. Transfer and
// MoveChosen change the boxes and set m_modified, and OnOk joins the chosen names into Result only
// if that is set.
class CObjMultiSelDlg final : public CQVDialog
{
public:
    CObjMultiSelDlg(const ObjectList& candidates, std::wstring_view names)
        : CQVDialog(IDD_OBJECT_MULTI_SELECT, IDS_SELECT_OBJECTS_CAPTION), m_chosen(SplitByDelimiters(names, L";"))
    {
        // Chosen names that match no candidate are kept: with "A;X" and the candidates A and B,
        // the chosen list gets A and X, and the available one B.
        for (const CDSObject* candidate : candidates)
        {
            if (std::wstring name = candidate->GetName(); std::ranges::count(m_chosen, name) == 0)
                m_available.push_back(std::move(name));
        }
    }

    std::optional<std::wstring> Result;

private:
    void OnInitDialog() override
    {
        SetLabels({{IDC_AVAILABLE_OBJECTS_LABEL, IDS_AVAILABLE_OBJECTS_LABEL},
                   {IDC_CHOSEN_OBJECTS_LABEL, IDS_CHOSEN_OBJECTS_LABEL},
                   {IDC_ITEM_UP, IDS_MOVE_UP},
                   {IDC_ITEM_DOWN, IDS_MOVE_DOWN}});
        for (const std::wstring& name : m_available)
            List(IDC_AVAILABLE_OBJECTS).Add(name);
        for (const std::wstring& name : m_chosen)
            List(IDC_CHOSEN_OBJECTS).Add(name);

        const auto choose = [this] { Transfer(List(IDC_AVAILABLE_OBJECTS), List(IDC_CHOSEN_OBJECTS)); };
        const auto giveBack = [this] { Transfer(List(IDC_CHOSEN_OBJECTS), List(IDC_AVAILABLE_OBJECTS)); };
        OnClick(IDC_CHOOSE_OBJECT, choose);
        OnClick(IDC_GIVE_BACK_OBJECT, giveBack);
        OnCommand(IDC_AVAILABLE_OBJECTS, LBN_DBLCLK, choose);
        OnCommand(IDC_CHOSEN_OBJECTS, LBN_DBLCLK, giveBack);
        OnClick(IDC_ITEM_UP, [this] { MoveChosen(-1); });
        OnClick(IDC_ITEM_DOWN, [this] { MoveChosen(1); });
    }

    void Transfer(ListBoxRef from, ListBoxRef to)
    {
        const int index = from.Selection();
        if (index == ListBoxRef::kNone)
            return;
        to.Add(from.ItemText(index));
        from.Remove(index);
        // With nothing selected, a second click does not move a neighbour by accident.
        from.Select(ListBoxRef::kNone);
        m_modified = true;
    }

    void MoveChosen(int step)
    {
        const ListBoxRef list = List(IDC_CHOSEN_OBJECTS);
        const int from = list.Selection();
        const int to = from + step;
        // The ends do not wrap: in a list of three, moving index 2 down gives 3 and is refused.
        if (from == ListBoxRef::kNone || to < 0 || to >= list.Count())
            return;
        const std::wstring name = list.ItemText(from);
        list.Remove(from);
        // The selection follows the moved name, so repeated clicks carry it further.
        list.Select(list.Insert(to, name));
        m_modified = true;
    }

    void OnOk() override
    {
        if (m_modified)
        {
            // Created empty first, so that giving back every object yields an empty text, which
            // differs from no result at all.
            std::wstring& names = Result.emplace();
            for (const std::wstring& name : List(IDC_CHOSEN_OBJECTS).ItemTexts())
                names += names.empty() ? name : L';' + name;
        }
        End(IDOK);
    }

    const std::vector<std::wstring> m_chosen;
    std::vector<std::wstring> m_available;
    bool m_modified = false;
};
}

std::optional<std::wstring> ChooseObjectsInDialog(const ObjectList& candidates, std::wstring_view names)
{
    CObjMultiSelDlg dialog(candidates, names);
    dialog.DoModal();
    return dialog.Result;
}
}
