// Links to a form and to a report, for the documents that have them (table
// metadata, module, workflow content). The report parameter differs between
// those documents; the variant that imports this file defines it.

#import "common/LinkDisplays.h"
#import "common/Resolvers.KnParameter.h"

class _ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter;

class _ov__KnHrefDisplay_KnContent {
public:
    @std::wstring Style 1;
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    int __size_KnContent_sequence 0;
    class __ov__KnHrefDisplay_KnContent_sequence {
    public:
        ov__KnParameterType* Parameter 1;
    }* __KnContent_sequence;
};

class _ov__KnHrefDisplay {
public:
    @std::wstring* Base 0;
    @std::wstring* Target 0;
    _ov__KnHrefDisplay_KnContent KnContent 1;
    struct soap* soap;
};

class _ov__KnReportHrefDisplay_ReportContent_WriteMode {
public:
    @std::wstring* ReportMode 0;
    @std::wstring* SubmitType 0;
    @std::wstring* AutoRefresh 0;
    @std::wstring* SubmitVerify 0;
};

class _ov__KnReportHrefDisplay_ReportContent_Parameters {
public:
    int __size_Parameters_sequence 0;
    class __ov__KnReportHrefDisplay_ReportContent_Parameters_sequence {
    public:
        _ov__KnReportHrefDisplay_ReportContent_Parameters_Parameter* Parameter 1;
    }* __Parameters_sequence;
};

class _ov__KnReportHrefDisplay_ReportContent {
public:
    @std::wstring KnVolumeName 1;
    @std::wstring FileName 1;
    @bool* ShowParamPanel 0;
    @bool* DirectMakeReport 0;
    @bool* ShowToolbar 0;
    _ov__KnReportHrefDisplay_ReportContent_WriteMode WriteMode 1;
    _ov__KnReportHrefDisplay_ReportContent_Parameters* Parameters 0;
};

class _ov__KnReportHrefDisplay {
public:
    @std::wstring* Base 0;
    @std::wstring* Target 0;
    _ov__KnReportHrefDisplay_ReportContent ReportContent 1;
    struct soap* soap;
};
