// Calls every member of the designer by name, while it has no window.
// Usage: cscript members.js TEMPLATE. The outcome is left in the template's Description.
var d = new ActiveXObject("qvdes.QVDesigner");
var report = new ActiveXObject("qvegn.QVReport");
var failures = "";

function check(what, holds) {
    if (!holds)
        failures += " " + what;
}

check("objects", d.Report === null && d.PrintViewer === null && d.DisplayViewer === null);
check("state", d.IsBlank && !d.Dirty && !d.IsInsertingControl && d.DesigningSubReportName === "");
check("colours", d.DesignGridColor === 10066092 && d.DesignEdgeColor === 14215660);
check("on", d.AsDetailGridWidth && d.AsNativeUI && d.ShowExplorer && d.ShowInspector && d.ShowToolbar);
check("off", !(d.AsFormUI || d.ViewFloatSection || d.AutoSaveOnView || d.OnlyLayout) && d.EnableQuickEdit);
check("view", d.WindowLayout === 1 && d.ViewMode === 1 && d.ViewStyle === 15 && d.ZoomPercent === 100);

d.UpdateLanguage();
d.Report = report;
check("Report", d.Report === report);
d.Dirty = true;
d.DesignGridColor = 255;
d.DesignEdgeColor = 255;
d.AsFormUI = true;
check("AsFormUI", d.AsFormUI && d.ViewMode === 2);
d.AsDetailGridWidth = false;
d.ViewFloatSection = true;
d.AutoSaveOnView = true;
d.DefaultAction = false;
d.ShowExplorer = false;
d.ShowInspector = false;
d.ShowToolbar = false;
d.EnableQuickEdit = false;
d.OnlyLayout = true;
d.AsNativeUI = false;
d.WindowLayout = 2;
d.ViewMode = 4;
d.ViewStyle = 5;
d.ZoomPercent = 50;
check("puts", d.Dirty && d.ViewMode === 4 && d.ZoomPercent === 50 && !d.GetOptionValue(0x2034));

d.EnableAllOptions();
check("EnableAllOptions", d.ShowToolbar);
d.DisableAllOptions();
d.SetOptionValue(5, true);
check("Options", d.Options === 5 && d.GetOptionValue(3));
d.Options = 2;
d.EnableAllPublished();
d.DisableAllPublished();
d.SetPublishedValue(8, true);
check("Published", d.Published === 8 && d.GetPublishedValue(9));
d.Published = 1;

d.Post();
d.Reload();
d.PrepareInsertControl(1);
d.PrepareInsertControl2(1, "");
d.CancelInsertControl();
d.DoAction(401);
d.UpdateLanguage();
d.UpdateUI();
d.ShowClassProperty("StaticBox", false);
d.ShowOneProperty("StaticBox", "Text", true);
d.SetObjectFontName("Arial");
d.SetObjectFontPoint(12);
d.SetObjectForeColor(255);
d.SetObjectBackColor(255);
d._Fire_SubReportRequestData(report);
d.EnterSubReport("SubReport1");

check("enabled", !(d.IsActionEnabled(401) || d.IsInsertControlEnabled() || d.IsSetObjectFontEnabled()));
check("colours enabled", !(d.IsSetObjectForeColorEnabled() || d.IsSetObjectBackColorEnabled()));
check("font", d.GetObjectFontName() === "" && d.GetObjectFontPoint() === 0);
check("styles", !(d.GetObjectFontBold() || d.GetObjectFontItalic() || d.GetObjectFontUnderline()));
check("text", !d.GetObjectFontStrikethrough() && d.GetObjectTextAlign() === 0 && d.GetObjectTextOrientation() === 0);
check("selection", d.GetObjectCount() === 0 && d.GetObjectType() === 0 && d.GetObjectName(0) === "");

try {
    d.Report = d;
    check("no report", false);
} catch (refusal) {
    check("report kept", d.Report === report);
}

report.Description = "finished" + failures;
report.SaveToFile(WScript.Arguments(0));
