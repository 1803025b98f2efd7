// The table of a report: its recordset, columns, titles and groups.
#pragma once

#include "model/bands/DSBandObject.h"
#include "model/core/ObjectLinks.h"
#include "model/core/OwnedList.h"
#include "model/report/UniqueNames.h"

namespace QVDesign
{
class CDSColumn;
class CDSRecordset;

class CDSDetailGrid final : public CDSBandObject, public CObjectAttacher
{
public:
    explicit CDSDetailGrid(CDSReport& report);
    ~CDSDetailGrid() override;

    int PageColumnCount = 1;
    OwnedList<CDSColumn> Columns;

    CDSRecordset& Recordset() const;
    // Columns and group title cells share one name space.
    NameSet ColumnNames() const;
    // The columns with the border, in pixels.
    int GetTotalWidth() const;

    ObjectType GetType() const override;
    int GetBandTop() const override;
    int GetBandHeight() const override;
    bool HasBandWindow() const override { return false; }
    void PlaceBandWindow(int top) override;
};
}
