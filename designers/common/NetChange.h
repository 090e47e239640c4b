#pragma once
// What a dialog hands back: the net change. A dialog shows the values it is
// given (adjusted, where it must, to what its controls can show) and the
// user changes some of them; at OK each value the user left as shown is the
// value given, and only a value that differs from what was shown takes the
// user's. A control changed and set back is thus no change, and an
// adjustment made only to show a value is never saved.

// One value: `given` to the dialog, `shown` when it had opened, `final` at
// OK.
template <class T> const T& NetValue(const T& given, const T& shown, const T& final)
{
    return final == shown ? given : final;
}

// Each member of a record: NetValue member by member.
template <class Record, class... Members>
void ApplyNetMembers(Record& result, const Record& given, const Record& shown, const Record& final,
                     Members Record::*... members)
{
    ((result.*members = NetValue(given.*members, shown.*members, final.*members)), ...);
}
