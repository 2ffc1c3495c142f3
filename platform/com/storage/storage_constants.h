// The flags, element types and result codes of structured storage, with their documented values.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"

namespace com {

/// Access, sharing and creation flags of an open or create call (STGM_*).
using STGM = uint32_t;

inline constexpr STGM STGM_READ = 0x00000000;
inline constexpr STGM STGM_WRITE = 0x00000001;
inline constexpr STGM STGM_READWRITE = 0x00000002;
/// The bits that hold one of the three access values above.
inline constexpr STGM STGM_ACCESS_MASK = 0x00000003;
inline constexpr STGM STGM_SHARE_DENY_NONE = 0x00000040;
inline constexpr STGM STGM_SHARE_DENY_READ = 0x00000030;
inline constexpr STGM STGM_SHARE_DENY_WRITE = 0x00000020;
inline constexpr STGM STGM_SHARE_EXCLUSIVE = 0x00000010;
/// The bits that hold one of the four sharing values above.
inline constexpr STGM STGM_SHARE_MASK = 0x00000070;
inline constexpr STGM STGM_DIRECT = 0x00000000;
inline constexpr STGM STGM_TRANSACTED = 0x00010000;
inline constexpr STGM STGM_FAILIFTHERE = 0x00000000;
inline constexpr STGM STGM_CREATE = 0x00001000;
inline constexpr STGM STGM_CONVERT = 0x00020000;
inline constexpr STGM STGM_PRIORITY = 0x00040000;
inline constexpr STGM STGM_NOSCRATCH = 0x00100000;
inline constexpr STGM STGM_NOSNAPSHOT = 0x00200000;
inline constexpr STGM STGM_DIRECT_SWMR = 0x00400000;
inline constexpr STGM STGM_DELETEONRELEASE = 0x04000000;
inline constexpr STGM STGM_SIMPLE = 0x08000000;

/// Element types reported by Stat and the enumerator (STGTY_*).
inline constexpr uint32_t STGTY_STORAGE = 1;
inline constexpr uint32_t STGTY_STREAM = 2;
inline constexpr uint32_t STGTY_LOCKBYTES = 3;

/// Origins of IStream::Seek.
inline constexpr uint32_t STREAM_SEEK_SET = 0;
inline constexpr uint32_t STREAM_SEEK_CUR = 1;
inline constexpr uint32_t STREAM_SEEK_END = 2;

/// Commit flags (STGC_*); the storages here accept them all and always write the whole file.
inline constexpr uint32_t STGC_DEFAULT = 0;
inline constexpr uint32_t STGC_OVERWRITE = 1;
inline constexpr uint32_t STGC_ONLYIFCURRENT = 2;
inline constexpr uint32_t STGC_DANGEROUSLYCOMMITMERELYTODISKCACHE = 4;

/// Stat flags: STATFLAG_NONAME leaves the name empty.
inline constexpr uint32_t STATFLAG_DEFAULT = 0;
inline constexpr uint32_t STATFLAG_NONAME = 1;

/// The function is not valid for this object: region locks, a seek with an unknown origin or to
/// before the start.
inline constexpr HRESULT STG_E_INVALIDFUNCTION = MakeHresult(0x80030001u);
/// The file or the named element does not exist.
inline constexpr HRESULT STG_E_FILENOTFOUND = MakeHresult(0x80030002u);
/// The folder of the path does not exist, or the path names no Linux file.
inline constexpr HRESULT STG_E_PATHNOTFOUND = MakeHresult(0x80030003u);
/// The mode, the sharing or the file system does not allow the access.
inline constexpr HRESULT STG_E_ACCESSDENIED = MakeHresult(0x80030005u);
/// Memory ran out.
inline constexpr HRESULT STG_E_INSUFFICIENTMEMORY = MakeHresult(0x80030008u);
/// A null pointer where one was needed.
inline constexpr HRESULT STG_E_INVALIDPOINTER = MakeHresult(0x80030009u);
/// The file could not be written.
inline constexpr HRESULT STG_E_WRITEFAULT = MakeHresult(0x8003001Du);
/// The file could not be read.
inline constexpr HRESULT STG_E_READFAULT = MakeHresult(0x8003001Eu);
/// The file is open elsewhere in a way that excludes this open.
inline constexpr HRESULT STG_E_SHAREVIOLATION = MakeHresult(0x80030020u);
/// The file or element exists already, or the file is not a compound file.
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeHresult(0x80030050u);
/// An argument is not valid.
inline constexpr HRESULT STG_E_INVALIDPARAMETER = MakeHresult(0x80030057u);
/// The disk is full.
inline constexpr HRESULT STG_E_MEDIUMFULL = MakeHresult(0x80030070u);
/// The file has the compound-file signature but its header cannot be used.
inline constexpr HRESULT STG_E_INVALIDHEADER = MakeHresult(0x800300FBu);
/// An element name that is empty, too long (over 31 units) or holds / \ : !.
inline constexpr HRESULT STG_E_INVALIDNAME = MakeHresult(0x800300FCu);
/// A member that these storages do not offer.
inline constexpr HRESULT STG_E_UNIMPLEMENTEDFUNCTION = MakeHresult(0x800300FEu);
/// A mode flag or combination that the call does not accept.
inline constexpr HRESULT STG_E_INVALIDFLAG = MakeHresult(0x800300FFu);
/// The object was reverted or its element destroyed; it can only be released.
inline constexpr HRESULT STG_E_REVERTED = MakeHresult(0x80030102u);
/// The file's structures (allocation chains, directory, sizes) contradict each other.
inline constexpr HRESULT STG_E_DOCFILECORRUPT = MakeHresult(0x80030109u);

}  // namespace com
