// A field of a recordset.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSRecordset;

class CDSField final : public CDSObject, public CObjectAttacher
{
public:
    explicit CDSField(CDSRecordset& recordset);

    ObjectType GetType() const override;
};
}
