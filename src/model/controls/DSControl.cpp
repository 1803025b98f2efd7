// A control as an object of the design tree: its place there, its stored values and its font.
#include "model/controls/DSControl.h"

#include "model/cells/DSCellRoot.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/core/WholeStateScope.h"
#include "model/undo/ObjectMementos.h"

namespace QVDesign
{
RECT GetDefaultPadding(QVControlType type)
{
    // A type that is not listed starts without paddings, so a new kind of box that should keep its
    // text off the edge needs a case here.
    switch (type)
    {
    case QVControlType::StaticBox:
    case QVControlType::SystemVarBox:
    case QVControlType::FieldBox:
    case QVControlType::SummaryBox:
    case QVControlType::RichTextBox:
    case QVControlType::MemoBox: return {.left = 2, .top = 1, .right = 1, .bottom = 1};
    default: return {};
    }
}

// The background colour is taken from the cell once, at creation. The constructor stores lengths
// and paddings directly and does not go through SetPixelBounds, whose layout would call the
// virtual OnPlaced before a derived class exists.
CDSControl::CDSControl(CDSCellRoot& cell, QVControlType type)
    : CDSObject(cell, ExplorerImage::OfControl(type)),
      CObjectAttachee(static_cast<CDSObject&>(*this)),
      BackColor(cell.BackColor),
      m_controlType(type)
{
    constexpr double kInitialWidth = 2.4;
    constexpr double kInitialHeight = 0.5;
    Width.SetUnitsX(kInitialWidth, Scale());
    Height.SetUnitsY(kInitialHeight, Scale());

    const RECT padding = GetDefaultPadding(type);
    PaddingLeft = padding.left;
    PaddingRight = padding.right;
    PaddingTop = padding.top;
    PaddingBottom = padding.bottom;
}

CDSCellRoot& CDSControl::Cell() const
{
    // The cast holds because the constructor accepts nothing but a CDSCellRoot as parent. Parent()
    // must not be null here.
    return static_cast<CDSCellRoot&>(*Parent());
}

void CDSControl::EditContentOnDoubleClick()
{
    if (!Designer().Settings().HasOption(qvdoEnableQuickEdit))
        return;
    const HostEventDeferral deferral(Interaction());
    // The dialog may destroy the control, so no member may be touched after EditContent until this
    // reference has been tested.
    const ObjectRef<CDSControl> self = this;
    EditContent();
    if (self)
        Invalidate();
}

void CDSControl::RecordBackColor()
{
    PushPropertyMementoFlags(*this, kRefreshRepaint);
}

void CDSControl::SetBackColor(COLORREF color)
{
    // BackColor already holds the new colour when OnBackColorChanged runs, and the argument is the
    // old one. An override can thus tell which parts still had the previous colour.
    OnBackColorChanged(std::exchange(BackColor, color));
}

std::wstring CDSControl::GetDisplayName() const
{
    return Name + L'(' + GetTypeDisplayName() + L')';
}

void CDSControl::RemoveFromParent()
{
    Cell().RemoveControl(*this);
}

void CDSControl::MoveToIndex(int index)
{
    Cell().MoveControl(*this, index);
}

void CDSControl::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssControl);
}

EngineObject CDSControl::GetEngineObject() const
{
    return Design().Serialiser().Scratch(m_controlType);
}

void CDSControl::ConvertLengths(const UnitChange& change)
{
    // Only the units are converted. The paddings are left out because GetContentRect subtracts
    // them as pixels.
    for (GeometryPair* length : {&Left, &Top, &Width, &Height})
        change.Convert(length->Units);
}

void CDSControl::ReloadReport()
{
    Invalidate();
    Design().NotifyObservers(kEventObjectListChanged, &Cell().GetControlListOwner());
}

ObjectPathElement CDSControl::GetPathElement() const
{
    // The element holds the control's present index in its cell, so a path taken earlier may lead
    // elsewhere once the controls are reordered.
    return {Cell().GetControlPathKind(), Cell().Controls.IndexOf(*this), m_controlType};
}

void CDSControl::Exchange(EngineExchange& engine)
{
    // One list serves both loading and storing, so a value added here takes part in both. The
    // strings are the names under which the values are kept.
    CDSObject::Exchange(engine);
    engine.Value(L"Name", Name);
    engine.Length(L"Left", Left, Axis::X);
    engine.Length(L"Top", Top, Axis::Y);
    engine.Length(L"Width", Width, Axis::X);
    engine.Length(L"Height", Height, Axis::Y);
    engine.Value(L"PaddingLeft", PaddingLeft);
    engine.Value(L"PaddingRight", PaddingRight);
    engine.Value(L"PaddingTop", PaddingTop);
    engine.Value(L"PaddingBottom", PaddingBottom);
    engine.Value(L"Locked", Locked);
    engine.Value(L"BackStyle", BackStyle);
    engine.Value(L"BackColor", BackColor);
    engine.Value(L"ForeColor", ForeColor);
    engine.Border(L"Border", Border);
    engine.Value(L"Anchor", Anchor);
    engine.Value(L"AlignColumnSide", AlignColumnSide);
    engine.Value(L"Center", Center);
    engine.Value(L"Dock", Dock);
    engine.Value(L"ShiftMode", ShiftMode);
    engine.Value(L"Cursor", Cursor);
    engine.Value(L"PrintType", PrintType);
    engine.Value(L"Visible", Visible);
    engine.Value(L"CustomDraw", CustomDraw);
    engine.Value(L"CustomDrawScript", CustomDrawScript);
    // One link is enough for the layout: ApplyAlignDetailColumn uses whichever is set for both
    // ends.
    ExchangeLink(engine, L"AlignColumn", AlignColumn);
    // A template leaves out the end column when it is the start column; an undo record keeps it as it was set.
    if (engine.IsLoading() || WholeStateScope::IsActive() || !AlignColumnEx.HasSameTarget(AlignColumn))
        ExchangeLink(engine, L"AlignColumnEx", AlignColumnEx);
}

IFont* CDSFontControl::GetFont() const
{
    // Font.Get() lends the pointer without adding a reference. GetOwnFont, by contrast, answers
    // null while the cell's font is in use.
    return Font ? Font.Get() : Cell().GetFont();
}

void CDSFontControl::Exchange(EngineExchange& engine)
{
    CDSControl::Exchange(engine);
    engine.Font(L"Font", Font, Cell().GetFont());
}
}
