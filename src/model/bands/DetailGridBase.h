// The detail grid and its columns as the rest of the model knows them: the report owns its grid, and the links of
// the controls lead to its columns and edges. The grids define both classes, and MakeDetailGrid makes the grid.
#pragma once

#include <memory>
#include <string_view>

#include "model/bands/DSBandObject.h"
#include "model/core/ObjectLinks.h"
#include "model/report/UniqueNames.h"

namespace QVDesign
{
class CDSRecordset;

class CDSColumnBase : public CDSObject, public CObjectAttacher
{
public:
    // In pixels at 100 %: the columns before this one, and this one.
    virtual int GetLeftOffset() const = 0;
    virtual int GetPixelWidth() const = 0;

protected:
    CDSColumnBase(CDSObject& grid, int imageIndex)
        : CDSObject(grid, imageIndex), CObjectAttacher(static_cast<CDSObject&>(*this))
    {
    }
};

class CDSDetailGridBase : public CDSBandObject, public CObjectAttacher
{
public:
    virtual CDSRecordset& Recordset() const = 0;
    // How many columns of the page the grid is printed in.
    virtual int GetPageColumnCount() const = 0;
    // The columns with the border, in pixels at 100 %.
    virtual int GetTotalWidth() const = 0;
    // Columns and group title cells share one name space.
    virtual NameSet ColumnNames() const = 0;
    // The columns in the order of the title tree.
    virtual int GetColumnCount() const = 0;
    virtual CDSColumnBase& GetColumn(int index) const = 0;
    // Names are compared ignoring case; null when no column has the name.
    virtual CDSColumnBase* FindColumn(std::wstring_view name) const = 0;
    // The line between two columns, in pixels at 100 %; 0 where the grid shows none.
    virtual int GetColumnLineWidth() const = 0;

protected:
    CDSDetailGridBase(CDSObject& report, int imageIndex)
        : CDSBandObject(report, imageIndex, false), CObjectAttacher(static_cast<CDSObject&>(*this))
    {
    }
};

// A new, empty detail grid of the report. The model declares it; the grids, which know the grid's class, define it.
std::unique_ptr<CDSDetailGridBase> MakeDetailGrid(CDSReport& report);
}
