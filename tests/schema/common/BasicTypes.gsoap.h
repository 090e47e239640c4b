// Test root for the basic value types, as the module document carries them.

#import "common/BasicTypes.h"
#import "common/BasicTypes.Conditions.h"
#import "common/BasicTypes.Controls.h"
#import "common/BasicTypes.ScriptType.Module.h"

// Gathers the basic value types under one root, so a test document can carry just the elements it
// is about. The 0 after a member makes its element optional: a null pointer is an absent element,
// and Script may be empty or repeat.
class _ov__Orvex {
public:
    ov__MultiLanguageType* Caption 0;
    ov__JuelConfigItem* FilterSql 0;
    ov__CustomUrlType* CustomUrl 0;
    std::vector<ov__UserScriptType*> Script 0;
    ov__FakeDeleteType* FakeDeleteInfo 0;
    ov__ExtensionType* Extension 0;
    ov__TimeType* ActiveTime 0;
    ov__ReadSettingsType* ReadSettings 0;
    ov__WriteSettingsType* WriteSettings 0;
    ov__ActionResultType* ActionResult 0;
    ov__NormalConditionType* Condition 0;
    ov__OutputConditionType* OutputCondition 0;
    enum ov__EmptyType* CurrentDate 0;
    enum ov__TkDataType* DataType 0;
    enum ov__ConfigType* GZip 0;
    enum ov__FilePosition* Position 0;
    enum ov__JsonObjectType* JsonDataType 0;
    enum ov__FindControlMethod* FindMethod 0;
    // gSOAP's own link to the managing context, not an element of the document.
    struct soap* soap;
};
