"""ov:Constraints: a maximum length of 0 means "no maximum".

The length-range check has been stored with an ov:StringLength of 0 when the
user gave only a minimum, which the server reads as "at most 0 characters".
The writer leaves such an element out.
"""

from apply import replace_once


def patch(files, namespace):
    old = 'if (soap_out_PointerToov__LengthType(soap, "ov:StringLength", -1, &a->ov__ConstraintsType::StringLength, ""))'
    if "SOAP_FMAC3 int SOAP_FMAC4 soap_out_ov__ConstraintsType(" not in files["C.cpp"]:
        return
    new = ('if (a->ov__ConstraintsType::StringLength && a->ov__ConstraintsType::StringLength->Length != 0 && '
           'soap_out_PointerToov__LengthType(soap, "ov:StringLength", -1, &a->ov__ConstraintsType::StringLength, ""))')
    files["C.cpp"] = replace_once(files["C.cpp"], old, new, "constraints")
