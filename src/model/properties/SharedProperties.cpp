// Name, Tag, font, pens and border.
#include "model/properties/SharedProperties.h"

#include "model/properties/PropertyTables.h"
#include "model/report/DSReport.h"
#include "resources/strings/Messages.h"
#include "support/draw/PenRecord.h"
#include "support/util/Conversions.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace QVDesign
{
namespace
{
// Builds property rows that several classes can share. The caller passes its class's table, each
// row registers its descriptor at once, and the functions that return a row let the caller add to
// it. Pen and border rows find their record through an accessor that runs on each read and store,
// so they keep no pointer into an object. Border rows, including those of its two pens, end a
// change with OnBorderChanged, while the rows of an object's own pens do nothing more.
constexpr double kWidestPen = 20;

using PenAccessor = PenRecord& (*)(CDSObject&);

// Runs before the undo group is opened, so a refused name leaves no record.
void CheckName(CDSObject& object, const std::wstring& typed)
{
    const std::wstring name = TrimWhiteSpace(typed);
    if (name.empty())
        throw CQVException(IDS_NAME_EMPTY);
    // An object's own name in another case skips the uniqueness test, so "total" can become
    // "Total".
    if (!EqualsNoCase(name, object.GetName()) && !object.IsNameUnique(name))
        throw CQVException(IDS_NAME_DUPLICATE, name);
}

// clang-format off
void AddPenProperties(const ObjectTable& group, PenAccessor pen, void (*changed)(CDSObject&))
{
    // A default-constructed record supplies the defaults, so they follow PenRecord when its
    // initial values change.
    const PenRecord initial;
    // Both ends of the range are accepted: 0 and 20 pass, 20.5 is refused. Refresh adds to the
    // group's flags and does not replace them.
    group.Float(L"PenWidth", Member(pen, &PenRecord::Width), IDS_PEN_WIDTH, IDS_PEN_WIDTH_HELP)
        .Refresh(kRefreshRepaint).RelayoutsContainer().Range(0, kWidestPen).Default(initial.Width).Then(changed);
    group.Color(L"PenColor", Member(pen, &PenRecord::Color), IDS_PEN_COLOR, IDS_PEN_COLOR_HELP)
        .Refresh(kRefreshRepaint).Default(initial.Color).Then(changed);
    group.Enum(L"PenStyle", Member(pen, &PenRecord::Style), FillPenStyleTable, IDS_PEN_STYLE, IDS_PEN_STYLE_HELP)
        .Refresh(kRefreshRepaint).Default(initial.Style).Then(changed);
}
// clang-format on

BorderRecord& BorderOf(CDSObject& object)
{
    // Precondition: the object has a border, since the pointer is dereferenced as it comes.
    return *object.GetBorder();
}

void BorderChanged(CDSObject& object)
{
    object.OnBorderChanged();
}
}

void BuildObjectPropertyTable()
{
    const ObjectTable table(ClassId::Object);
    // The dialog is given the held text, and its answer is only handed back; storing it is left to
    // the caller.
    table.CommandString(L"Tag", &CDSObject::Tag, IDS_TAG, IDS_TAG_HELP)
        .Edit([](CDSObject& object, const std::wstring& tag) { return object.Designer().Dialogs().EditText(tag); });
}

PropertyRow<CDSObject, CStringProperty, std::wstring> AddNameProperty(const ObjectTable& table)
{
    // The store trims just as CheckName does, so the name that was checked is the name that is
    // set. The row is for a single selection, as a unique name cannot be given to several objects.
    return table.String(L"Name", &CDSObject::GetName, IDS_NAME, IDS_NAME_HELP)
        .In(qvpcDesign)
        .Refresh(kRefreshRenamed)
        .Single()
        .Check(CheckName)
        .Store([](CDSObject& object, const std::wstring& name) { object.Rename(TrimWhiteSpace(name)); });
}

PropertyRow<CDSObject, CFontProperty, LogFont> AddFontProperty(const ObjectTable& table)
{
    // No default is set here, so the font shows as changed unless the caller adds one to the
    // returned row.
    return table.Font(L"Font", &CDSObject::GetFont, &CDSObject::SetFont, IDS_FONT, IDS_FONT_HELP).In(qvpcAppearance);
}

void BuildPenPropertyGroup(const ObjectTable& group)
{
    // Meant for classes whose GetPen gives a record. The accessor must capture nothing, because it
    // is passed as a plain function pointer.
    AddPenProperties(group, [](CDSObject& object) -> PenRecord& { return *object.GetPen(); }, [](CDSObject&) {});
}

void BuildSecondPenPropertyGroup(const ObjectTable& group)
{
    AddPenProperties(group, [](CDSObject& object) -> PenRecord& { return *object.GetSecondPen(); }, [](CDSObject&) {});
}

PropertyRow<CDSObject, CNormalGroupProperty> AddBorderProperties(const ObjectTable& table, PropertyRefreshFlags refresh,
                                                                 int defaultSides)
{
    const BorderRecord initial;
    // Category and flags have to be set before Members() is used, because members copy them when
    // registered. With refresh = kRefreshRelayout (2), Styles starts with 2 and ends with 2 | 1 =
    // 3.
    const auto row = table.Group(L"Border", IDS_BORDER, IDS_BORDER_HELP).In(qvpcAppearance).Refresh(refresh);
    const ObjectTable border = row.Members();
    const auto field = [](auto member) { return Member(BorderOf, member); };
    // Taking the row by value is enough: a row only refers to its descriptor, so the copy changes
    // the same one.
    const auto finish = [](auto member) { return member.Refresh(kRefreshRepaint).Then(BorderChanged); };

    // The default sides come from the caller, unlike the other border defaults, which come from a
    // fresh BorderRecord.
    finish(border.Bitset(L"Styles", field(&BorderRecord::Styles), FillBorderStylesTable, IDS_BORDER_STYLES,
                         IDS_BORDER_STYLES_HELP))
        .RelayoutsContainer()
        .Default(defaultSides);
    // The nested group inherits the border's category and flags, and passes them on to its pen
    // rows.
    AddPenProperties(
        border.Group(L"Pen", IDS_PEN, IDS_PEN_HELP).Members(),
        [](CDSObject& object) -> PenRecord& { return BorderOf(object).Pen; }, BorderChanged);
    finish(border.Integer(L"InnerIndent", field(&BorderRecord::InnerIndent), IDS_INNER_INDENT, IDS_INNER_INDENT_HELP))
        .RelayoutsContainer()
        .Default(initial.InnerIndent);
    finish(border.Bitset(L"InnerStyles", field(&BorderRecord::InnerStyles), FillBorderStylesTable, IDS_INNER_STYLES,
                         IDS_INNER_STYLES_HELP))
        .RelayoutsContainer()
        .Default(initial.InnerStyles);
    AddPenProperties(
        border.Group(L"InnerPen", IDS_INNER_PEN, IDS_INNER_PEN_HELP).Members(),
        [](CDSObject& object) -> PenRecord& { return BorderOf(object).InnerPen; }, BorderChanged);
    finish(border.Boolean(L"Shadow", field(&BorderRecord::Shadow), IDS_SHADOW, IDS_SHADOW_HELP))
        .RelayoutsContainer()
        .Default(initial.Shadow);
    finish(border.Integer(L"ShadowWidth", field(&BorderRecord::ShadowWidth), IDS_SHADOW_WIDTH, IDS_SHADOW_WIDTH_HELP))
        .RelayoutsContainer()
        .Default(initial.ShadowWidth);
    // Unlike the shadow's width, its colour does not ask for a new layout of the container.
    finish(border.Color(L"ShadowColor", field(&BorderRecord::ShadowColor), IDS_SHADOW_COLOR, IDS_SHADOW_COLOR_HELP))
        .Default(initial.ShadowColor);
    // This is the row of the whole group, already filled; a Refresh or In added to it now would
    // not reach the members.
    return row;
}

void CheckLengthLimit(const CDSObject& object, double length, double centimetres)
{
    // The length is in the report's unit and the limit in centimetres, so it is converted before
    // comparing. The limit itself passes. Negating the whole condition also refuses NaN, which
    // fails every comparison.
    if (!(length >= 0 && ConvertUnitLength(length, object.Report().Unit, QVUnit::Centimeter) <= centimetres))
        RefuseValue();
}
}
