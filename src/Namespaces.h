// The namespaces of the library. Each sees those below it without qualification.
#pragma once

// Owners, COM and window plumbing.
namespace QVPlatform
{
}

// The report engine and the contract through which the designer uses it.
namespace QVEngine
{
using namespace QVPlatform;
}

// The shared library: drawing, formats, vocabulary and data access.
namespace ZERudov
{
using namespace QVEngine;
}

// The designer itself.
namespace QVDesign
{
using namespace ZERudov;
}

// Three vocabularies of the designer: property descriptors, undo records and clipboard states.
namespace QVProperty
{
using namespace QVDesign;
}
namespace QVUndoRedo
{
using namespace QVDesign;
}
namespace QVCopyCutPaste
{
using namespace QVDesign;
}
namespace QVDesign
{
using namespace QVCopyCutPaste;
using namespace QVProperty;
using namespace QVUndoRedo;
}
