// Stores a descriptor's value in a selection.
#include "designer/inspector/property/PropertyCommit.h"

#include <exception>

#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "platform/ScopeExit.h"
#include "resources/dialogs/Inspector.h"
#include "resources/strings/Inspector.h"
#include "support/ui/QVDialog.h"
#include "support/util/QVException.h"

namespace QVProperty
{
namespace
{
bool g_applying = false;

class CPropertyErrorMessageDlg final : public CQVDialog
{
public:
    explicit CPropertyErrorMessageDlg(std::wstring message)
        : CQVDialog(IDD_PROPERTY_ERROR, IDS_COMMIT_CAPTION), m_message(std::move(message))
    {
    }

private:
    void OnInitDialog() override
    {
        SetLabels({{IDC_REFUSAL_HEADING, IDS_COMMIT_FAILED}});
        Item(IDC_REFUSAL_ICON).Send(STM_SETICON, LoadIconW(nullptr, IDI_INFORMATION));
        SetItemText(IDC_REFUSAL_MESSAGE, m_message);
    }

    std::wstring m_message;
};

CPropertyBase& OutermostGroup(CPropertyBase& property)
{
    return property.ParentGroup ? OutermostGroup(*property.ParentGroup) : property;
}

void RunHook(const PropertySelectionHookFn& hook, const ObjectRefs& objects)
{
    if (const ObjectList selection = LiveObjects(objects); hook && !selection.empty())
        hook(selection);
}

// A setter may rebuild the tree, so an object is looked up again after it.
void StoreToObjects(CPropertyBase& property, const ObjectRefs& objects)
{
    constexpr int kPaintedCategories = qvpcLayout | qvpcAppearance | qvpcData;
    for (const ObjectRef<CDSObject>& object : objects)
    {
        if (object)
            property.StoreToObject(*object);
        if (object && (property.Category & kPaintedCategories))
            object->Invalidate();
        if (object && property.RelayoutsContainer)
            object->RecalcLayout();
        if (object && (property.Refresh & kRefreshObjectChanged))
            object->NotifyChanged();
    }
}

void StoreBetweenHooks(CPropertyBase& property, const ObjectRefs& objects)
{
    RunHook(property.BeforeHook, objects);
    try
    {
        StoreToObjects(property, objects);
    }
    catch (...)
    {
        RunHook(property.AfterHook, objects);
        throw;
    }
    RunHook(property.AfterHook, objects);
}
}

ObjectList LiveObjects(const ObjectRefs& objects)
{
    ObjectList live;
    live.reserve(objects.size());
    for (const ObjectRef<CDSObject>& reference : objects)
    {
        if (CDSObject* const object = reference.Get())
            live.push_back(object);
    }
    return live;
}

void ApplyPropertyToObjects(CPropertyBase& property, const ObjectRefs& objects, const std::function<void()>& assign)
{
    const ObjectList selection = LiveObjects(objects);
    if (selection.empty())
        return;

    // A refusal has changed nothing of the object that refused, and the objects before it keep their new values as
    // a step: the group closes before the refusal goes on to the caller. Any other failure leaves the group while it
    // unwinds, and the group takes the whole change back.
    std::exception_ptr refusal;
    CPropertyBase& target = property.OwningGroup ? *property.OwningGroup : property;
    {
        const UndoGroup step(selection.front()->History());
        const ScopedValue applying(g_applying, true);

        // The descriptor may hold what another inspector loaded, or the bits of an edit that was refused.
        OutermostGroup(target).ComputeVisibility(selection);
        target.LoadFromSelection(selection);

        property.Uniform = true;
        assign();
        property.Changed = true;
        target.GatherChildValues();
        try
        {
            StoreBetweenHooks(target, objects);
        }
        catch (const CQVException&)
        {
            refusal = std::current_exception();
        }
        catch (const CChangeDeclined&)
        {
            refusal = std::current_exception();
        }
    }
    if (refusal)
        std::rethrow_exception(refusal);
    target.Changed = false;
}

bool IsApplyingProperty()
{
    return g_applying;
}

int ShowPropertyErrorMessage(const std::wstring& message)
{
    return CPropertyErrorMessageDlg(message).DoModal();
}
}
