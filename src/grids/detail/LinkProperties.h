// The row of a link to several fields or columns of the detail grid.
#pragma once

#include "model/controls/ColumnLinks.h"
#include "model/data/NamedLinks.h"
#include "model/properties/SharedProperties.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
// `Link` is FieldListLink or ObjectListLink.
template <typename Object, typename Link>
auto AddListLinkProperty(const PropertyTable<Object>& table, const wchar_t* name, Link Object::* link, UINT nameId,
                         UINT helpId)
{
    const auto text = [link](Object& object) { return (object.*link).Text(); };
    const auto candidates = [](Object& object) {
        return std::is_same_v<Link, FieldListLink> ? CollectRecordsetFields(object.Report().DetailRecordset())
                                                   : CollectDetailGridColumns(object.Report());
    };
    const auto store = [link](Object& object, const std::wstring& names) { (object.*link).Set(names); };
    return table.Relation(name, text, nameId, helpId).List(candidates).Store(store);
}
}
