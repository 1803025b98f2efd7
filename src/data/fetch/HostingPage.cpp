// Asks the control's container whether it is a web page, and which.
#include "data/fetch/HostingPage.h"

#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"

#include <exdisp.h>
#include <mshtml.h>
#include <servprov.h>

namespace ZERudov
{
namespace
{
ComPtr<IServiceProvider> ServicesOfContainer(IOleObject& control)
{
    ComPtr<IOleClientSite> site;
    ComPtr<IOleContainer> container;
    if (SUCCEEDED(control.GetClientSite(&site)) && site)
        site->GetContainer(&container);
    return TryQuery<IServiceProvider>(container.Get());
}
}

std::wstring GetHostingPageUrl(IOleObject& control)
{
    const ComPtr<IServiceProvider> services = ServicesOfContainer(control);
    if (!services)
        return {};

    Bstr url;
    ComPtr<IWebBrowser2> browser;
    ComPtr<IHTMLWindow2> window;
    ComPtr<IHTMLLocation> location;
    if (SUCCEEDED(services->QueryService(IID_IWebBrowserApp, IID_PPV_ARGS(&browser))) && browser)
        browser->get_LocationURL(url.Put());
    else if (SUCCEEDED(services->QueryService(IID_IHTMLWindow2, IID_PPV_ARGS(&window))) && window &&
             SUCCEEDED(window->get_location(&location)) && location)
        location->get_href(url.Put());
    return url.Text();
}
}
