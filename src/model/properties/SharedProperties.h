// The rows that mean the same on many classes.
#pragma once

#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/PictureLoading.h"
#include "model/properties/PropertyTable.h"
#include "resources/strings/PropertyHelp.h"
#include "resources/strings/PropertyNames.h"

namespace QVDesign
{
using ObjectTable = PropertyTable<CDSObject>;

// Refuses an empty name, and one for which the object's IsNameUnique is false.
PropertyRow<CDSObject, CStringProperty, std::wstring> AddNameProperty(const ObjectTable& table);

// Over the object's GetFont and SetFont. The caller adds the default test.
PropertyRow<CDSObject, CFontProperty, LogFont> AddFontProperty(const ObjectTable& table);

// PenWidth, PenColor and PenStyle, as members of `group`, over the object's GetPen or GetSecondPen.
void BuildPenPropertyGroup(const ObjectTable& group);
void BuildSecondPenPropertyGroup(const ObjectTable& group);

// The Border group, over the object's GetBorder. `defaultSides` is the border's DefaultStyles.
PropertyRow<CDSObject, CNormalGroupProperty> AddBorderProperties(const ObjectTable& table, PropertyRefreshFlags refresh,
                                                                 int defaultSides);

// Refuses a negative length, and one in the object's report's unit that is longer than so many centimetres.
void CheckLengthLimit(const CDSObject& object, double length, double centimetres);

// The visibility of a Format row: one format can only serve fields of one type, and strings and binary data have none.
PropertyVisibility FieldFormatState(const ObjectList& selection);

// The name of a picture file. One that gives no picture is refused, with the reason, before anything changes, however
// it came: typed, pasted or chosen with the button. An empty name is taken: it names no picture.
template <typename Object>
auto AddPictureFileProperty(const PropertyTable<Object>& table, const wchar_t* name, auto field, UINT nameId,
                            UINT helpId)
{
    return table.CommandString(name, field, nameId, helpId)
        .Check([](Object& object, const std::wstring& file) {
            if (!file.empty())
                LoadPictureOrRefuse(object.Designer(), file);
        })
        .Edit([](Object& object, const std::wstring&) { return object.Designer().Dialogs().ChoosePictureFile(); });
}

// An event script, whose button opens the script editor under the row's name.
template <typename Object>
auto AddScriptProperty(const PropertyTable<Object>& table, const wchar_t* name, auto field, UINT nameId, UINT helpId)
{
    return table.CommandString(name, field, nameId, helpId)
        .In(qvpcScript)
        .Edit([nameId](Object& object, const std::wstring& script) {
            return object.Designer().Dialogs().EditEventScript(object, script, nameId);
        });
}
}
