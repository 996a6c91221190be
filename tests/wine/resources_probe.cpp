// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
//
// Reads a Windows executable back the way the system's loader sees it and
// prints what it finds, one "key: value" a line: the image's machine and
// subsystem and the DLLs it imports, the version block, the icon group with
// each image as the loader decodes it, and the application manifest.
// usage: resources_probe EXE

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Converts in two calls: the first only measures, the second fills a buffer of that size. With the
// default length of -1 the count includes the terminating zero, so L"abc" measures 4 and the last
// byte is dropped to leave 3. An explicit length adds no zero, so nothing is dropped. A failed
// conversion measures 0 and gives an empty string.
std::string utf8(const wchar_t* text, int length = -1) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    }
    if (length < 0 && !result.empty()) {
        result.pop_back(); // the terminating zero
    }
    return result;
}

// Frees a library handle on every path out.
struct Module {
    // May be null after a failed load, which the destructor allows for. Keep one Module per load,
    // since a copy would release the same handle a second time.
    HMODULE handle;
    ~Module() {
        if (handle != nullptr) {
            FreeLibrary(handle);
        }
    }
};

// The loader's image handle has its low bits set for a resource-only load.
const unsigned char* imageBase(HMODULE module) {
    // Clearing the two lowest bits turns a handle such as 0x140000002 back into the mapped address
    // 0x140000000.
    return reinterpret_cast<const unsigned char*>(reinterpret_cast<ULONG_PTR>(module) &
                                                  ~static_cast<ULONG_PTR>(3));
}

// Adds the headers' relative addresses straight to the base, which works only because wmain has
// the file mapped as an image, with its sections at their virtual addresses. A flat data mapping
// would need each address translated to a file offset first.
void printImage(HMODULE module) {
    const unsigned char* base = imageBase(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    std::printf("machine: 0x%x\n", nt->FileHeader.Machine);
    // Both optional header layouts keep Subsystem at the same place.
    std::printf("subsystem: %u\n", nt->OptionalHeader.Subsystem);
    // The data directories start at different offsets in the 32-bit and 64-bit headers, so the
    // file's own magic picks the layout. The build of this probe does not matter, and either kind
    // can be read.
    const bool wide = nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    const IMAGE_DATA_DIRECTORY& imports =
        wide ? reinterpret_cast<const IMAGE_NT_HEADERS64*>(nt)
                   ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT]
             : reinterpret_cast<const IMAGE_NT_HEADERS32*>(nt)
                   ->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // An image without imports has a zero address here; going on would read the DOS header as
    // import descriptors.
    if (imports.VirtualAddress == 0) {
        return;
    }
    // The table carries no count: a descriptor of zeros ends it, recognised by its Name.
    for (const auto* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        std::printf("import: %s\n", reinterpret_cast<const char*>(base + entry->Name));
    }
}

// Works from the path, not from the loaded module. False means there is no readable version block
// or no translation, but wmain ignores the result, so a reader learns of it from the output and
// not from the exit status.
bool printVersion(const wchar_t* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) {
        std::printf("version: none\n");
        return false;
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data())) {
        std::printf("version: unreadable\n");
        return false;
    }
    void* value = nullptr;
    UINT length = 0;
    // The root query yields the fixed, language-independent part. Each value returned points into
    // block, so block has to outlive its use.
    if (VerQueryValueW(block.data(), L"\\", &value, &length) &&
        length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        // Each DWORD packs two 16-bit parts: 0x00010002 and 0x00030004 print as 1.2.3.4.
        const auto quad = [](const char* name, DWORD high, DWORD low) {
            std::printf("%s: %u.%u.%u.%u\n", name, unsigned{HIWORD(high)}, unsigned{LOWORD(high)},
                        unsigned{HIWORD(low)}, unsigned{LOWORD(low)});
        };
        quad("fixed file version", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        quad("fixed product version", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
        std::printf("file os: 0x%lx\n", static_cast<unsigned long>(fixed->dwFileOS));
        std::printf("file type: 0x%lx\n", static_cast<unsigned long>(fixed->dwFileType));
    }
    // The length is in bytes here, and one language and code page pair takes 4. Only the first
    // pair is used below.
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < 4) {
        std::printf("translation: none\n");
        return false;
    }
    const auto* translation = static_cast<const WORD*>(value);
    std::printf("translation: %04x %u\n", translation[0], translation[1]);
    for (const wchar_t* name :
         {L"ProductName", L"ProductVersion", L"FileVersion", L"InternalName", L"OriginalFilename",
          L"CompanyName", L"LegalCopyright", L"FileDescription"}) {
        wchar_t query[128];
        // The strings sit under a key made of both numbers in hex: 0x0409 and 0x04b0 give
        // \StringFileInfo\040904b0\ProductName. The longest query here has 41 characters, well
        // within the buffer.
        std::swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0],
                      translation[1], name);
        if (VerQueryValueW(block.data(), query, &value, &length) && length > 0) {
            std::printf("%s: %s\n", utf8(name).c_str(),
                        utf8(static_cast<const wchar_t*>(value)).c_str());
        }
    }
    return true;
}

#pragma pack(push, 2)
// Packing to 2 bytes keeps this at its stored 14 bytes. Default alignment would pad it to 16, and
// each entry after the first would be read from the wrong place.
struct GroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// Returning FALSE ends the enumeration at the first group, and found carries the address of the
// caller's variable.
BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<LPCWSTR*>(found) = name; // an integer identifier in our images
    return FALSE;
}

// Each image as user32 decodes it from the resource: its size and colour depth.
void printIcons(HMODULE module) {
    // Stays null when the module has no icon group, which leads to the "none" branch below.
    LPCWSTR group = nullptr;
    EnumResourceNamesW(module, RT_GROUP_ICON, firstName, reinterpret_cast<LONG_PTR>(&group));
    HRSRC found = group != nullptr ? FindResourceW(module, group, RT_GROUP_ICON) : nullptr;
    const auto* directory =
        found != nullptr
            ? static_cast<const GroupIconHeader*>(LockResource(LoadResource(module, found)))
            : nullptr;
    if (directory == nullptr) {
        std::printf("icon group: none\n");
        return;
    }
    std::printf("icon images: %u\n", directory->count);
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(directory + 1);
    for (WORD i = 0; i < directory->count; ++i) {
        HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entries[i].id), RT_ICON);
        const DWORD size = image != nullptr ? SizeofResource(module, image) : 0;
        auto* bits = image != nullptr
                         ? static_cast<BYTE*>(LockResource(LoadResource(module, image)))
                         : nullptr;
        // Zero for both sizes, without LR_DEFAULTSIZE, keeps the image's own size instead of
        // scaling it to the system's icon size.
        HICON icon = bits != nullptr ? CreateIconFromResourceEx(bits, size, TRUE, 0x00030000, 0, 0,
                                                                LR_DEFAULTCOLOR)
                                     : nullptr;
        ICONINFO info{};
        BITMAP colour{}, mask{};
        if (icon == nullptr || !GetIconInfo(icon, &info)) {
            std::printf("icon: entry %u cannot be decoded\n", i);
            if (icon != nullptr) {
                DestroyIcon(icon);
            }
            continue;
        }
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        int width = mask.bmWidth;
        // An icon without a colour bitmap stacks its two masks in one bitmap, so a mask of 32x64
        // means a 32x32 icon.
        int height = info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2;
        if (info.hbmColor != nullptr) {
            GetObjectW(info.hbmColor, sizeof colour, &colour);
            width = colour.bmWidth;
            height = colour.bmHeight;
        }
        // How the image is stored: PNG-compressed, or a bitmap of the depth
        // its own header gives.
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bits);
        // The size test comes first so that the comparison stays inside the resource.
        if (size >= 8 && std::memcmp(bits, "\x89PNG\r\n\x1a\n", 8) == 0) {
            std::printf("icon: %dx%d, PNG\n", width, height);
        } else {
            std::printf("icon: %dx%d, %u bits per pixel\n", width, height, header->biBitCount);
        }
        // GetIconInfo hands out new bitmaps that belong to the caller; DestroyIcon does not free
        // them.
        if (info.hbmColor != nullptr) {
            DeleteObject(info.hbmColor);
        }
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    // The image the system picks for a small icon.
    const int small = LookupIconIdFromDirectoryEx(
        reinterpret_cast<PBYTE>(const_cast<GroupIconHeader*>(directory)), TRUE, 16, 16,
        LR_DEFAULTCOLOR);
    // The lookup gives a resource identifier, so the matching entry supplies the size. Entries
    // hold it in bytes, where the icon format writes 256 as 0.
    for (WORD i = 0; i < directory->count; ++i) {
        if (entries[i].id == small) {
            std::printf("small icon: %ux%u\n", entries[i].width, entries[i].height);
        }
    }
}

void printManifest(HMODULE module) {
    // Identifier 1 is where an executable keeps the manifest applied when its process is created.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (found == nullptr) {
        std::printf("manifest: none\n");
        return;
    }
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // The resource has no terminating zero to rely on, so its length comes from its recorded size.
    const std::string manifest(text, SizeofResource(module, found));
    std::printf("manifest: %zu bytes\n", manifest.size());
    // One line per line of the manifest, so a reader can look for a setting.
    std::size_t start = 0;
    // For "a\r\nb" the first pass ends at 2 and prints "a", the second starts at 3, finds no
    // newline and prints "b". A newline at the very end adds no empty line.
    while (start < manifest.size()) {
        std::size_t end = manifest.find('\n', start);
        if (end == std::string::npos) {
            end = manifest.size();
        }
        std::string line = manifest.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::printf("manifest line: %s\n", line.c_str());
        start = end + 1;
    }
}

} // namespace

// Status 2 means wrong usage and 1 a file that cannot be loaded; missing resources still end with
// 0.
int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: resources_probe EXE\n");
        return 2;
    }
    // This flag maps the file without running its code, so an executable for another machine type
    // can be examined too.
    const Module module{LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
    if (module.handle == nullptr) {
        std::fprintf(stderr, "resources_probe: cannot load %s (error %lu)\n", utf8(argv[1]).c_str(),
                     GetLastError());
        return 1;
    }
    printImage(module.handle);
    printVersion(argv[1]);
    printIcons(module.handle);
    printManifest(module.handle);
    return 0;
}
