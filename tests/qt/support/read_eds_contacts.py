#!/usr/bin/python3
"""Reads every contact of Evolution Data Server's personal address book with EBook and prints
them as JSON: [{"uid", "version", "fn", "given", "family", "mobile", "tels", "vcard"}], each tel being
{"value", "types"}. Uses the session bus of DBUS_SESSION_BUS_ADDRESS. Exits with 1 and a
message when the book cannot be opened.
"""
import json
import sys

import gi

gi.require_version('EBook', '1.2')
gi.require_version('EBookContacts', '1.2')
gi.require_version('EDataServer', '1.2')
from gi.repository import EBook, EBookContacts, EDataServer  # noqa: E402


def main():
    registry = EDataServer.SourceRegistry.new_sync(None)
    source = registry.ref_source('system-address-book')
    if source is None:
        print('no system-address-book source', file=sys.stderr)
        return 1
    # The local book is there at once; not waiting for the network state.
    client = EBook.BookClient.connect_sync(source, 0xFFFFFFFF, None)
    ok, contacts = client.get_contacts_sync('', None)
    if not ok:
        print('the contacts could not be read', file=sys.stderr)
        return 1
    out = []
    for contact in contacts:
        tels = []
        for attribute in contact.get_attributes(EBookContacts.ContactField.TEL):
            types = []
            for parameter in attribute.get_params():
                if parameter.get_name().upper() == 'TYPE':
                    types += [value.lower() for value in parameter.get_values()]
            tels.append({'value': attribute.get_value(), 'types': sorted(types)})
        name = contact.get_property('name')
        version = contact.get_attribute('VERSION')
        out.append({
            'uid': contact.get_property('id') or '',
            'version': version.get_value() if version else '',
            'fn': contact.get_property('full-name') or '',
            'given': (name.given if name else '') or '',
            'family': (name.family if name else '') or '',
            'mobile': contact.get_property('mobile-phone') or '',
            'tels': tels,
            'vcard': contact.to_string(getattr(EBookContacts.VCardFormat, '30')),
        })
    json.dump(out, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == '__main__':
    sys.exit(main())
