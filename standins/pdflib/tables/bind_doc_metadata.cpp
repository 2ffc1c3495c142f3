// DocMetadata: the XMP packet of a document; and DocModel's Info entries, mirrored into it.
#include "platform/pdf/doc_metadata.h"

#include "platform/pdf/doc_model.h"
#include "platform/pdf/table_builder.h"
#include "platform/win/text.h"
#include "standins/pdflib/documents/xmp_packet.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace metadata = pdf::DocMetadata;

std::string Utf8(pdf::HostText text) { return win::Utf16ToUtf8(HostTextOf(text)); }

}  // namespace

void BindDocMetadata(pdf::TableBuilder& tables) {
  tables.Bind(metadata::XmpPacket, Guard([](pdf::Document d) {
                const std::string packet = XmpPacketOf(FromDocument(d));
                return packet.empty() ? pdf::HostText() : NewHostText(win::Utf8ToUtf16(packet));
              }));
  tables.Bind(metadata::SetXmpPacket, Guard([](pdf::Document d, pdf::HostText packet) {
                SetXmpPacket(FromDocument(d), Utf8(packet));
              }));
  tables.Bind(metadata::SetXmpProperty, Guard([](pdf::Document d, pdf::HostText uri, pdf::HostText prefix,
                                                 pdf::HostText name, pdf::HostText value) {
                SetXmpProperty(FromDocument(d), Utf8(uri), Utf8(prefix), Utf8(name), Utf8(value));
              }));
  tables.Bind(metadata::SetXmpPropertyWith, Guard([](pdf::Document d, pdf::HostText uri, pdf::HostText prefix,
                                                     pdf::HostText name, int32_t, pdf::HostText value) {
                SetXmpProperty(FromDocument(d), Utf8(uri), Utf8(prefix), Utf8(name), Utf8(value));
              }));
  tables.Bind(pdf::DocModel::SetInfoEntry, Guard([](pdf::Document d, pdf::HostText key, pdf::HostText value) {
                SetInfoEntry(FromDocument(d), Utf8(key), HostTextOf(value));
              }));
}

}  // namespace standins::pdflib
