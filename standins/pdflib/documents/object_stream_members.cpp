/*
 * Serialization and numbering are split here: SerializeMembers writes text whose references are
 * set aside, and PackNumbered later cuts that text at the recorded ends, fills in the numbers and
 * packs the result into an ObjectStream.
 */
#include "standins/pdflib/documents/object_stream_members.h"

#include "standins/pdflib/documents/object_serializer.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

UnnumberedMembers SerializeMembers(const ObjectStore& store, const std::vector<NodeId>& members) {
  // Each worker keeps what its serializers learn, from stream to stream.
  thread_local SerializerMemo memo;
  UnnumberedMembers unnumbered;
  ObjectSerializer serializer(store, unnumbered.references, memo);
  unnumbered.ends.reserve(members.size());
  for (NodeId member : members) {
    serializer.AppendObject(unnumbered.text, member);
    unnumbered.ends.push_back(unnumbered.text.size());
    unnumbered.text.push_back('\n');
  }
  return unnumbered;
}

ObjectStream::Packed PackNumbered(const UnnumberedMembers& members,
                                  const std::vector<uint32_t>& memberNumbers,
                                  const std::vector<uint32_t>& referenceNumbers) {
  // Numbers and members are matched by index, so the two lists must be equally long.
  if (memberNumbers.size() != members.ends.size())
    Raise(ErrorCode::kWriteFailed, "save: a member has no number");
  ObjectStream stream;
  size_t begin = 0;
  for (size_t index = 0; index < memberNumbers.size(); ++index) {
    const size_t end = members.ends[index];
    // Open notes the offset before the text is appended with its numbers filled in, so offsets
    // reflect the final length of each member.
    members.references.AppendNumbered(stream.Open(memberNumbers[index]), members.text, begin, end,
                                      referenceNumbers);
    stream.Close();
    // Steps over the newline after the member: ends of 4 and 11 give the ranges 0 to 4 and 5 to
    // 11.
    begin = end + 1;
  }
  return stream.Take();
}

}  // namespace standins::pdflib
